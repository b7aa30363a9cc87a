-- Finishes, and the articles each comes in: the corner hinges and every handle.
-- The two hands of a handle share most finishes, so a finish usually survives a change of
-- opening side; some pairs have a finish that only one hand comes in.

INSERT INTO T_FINISHINGS (ID, CODE) VALUES
    (1, 'ARGENTO'),
    (2, 'BRONZO'),
    (3, 'BIANCO RAL 9010'),
    (4, 'NERO RAL 9005'),
    (5, 'ORO'),
    (6, 'MARRONE RAL 8017'),
    (7, 'TITANIO'),
    (8, 'OTTONE LUCIDO'),
    (9, 'INOX SATINATO');

WITH OFFERTA (article_id, code) AS (VALUES
    -- corner hinges for overlapping sashes; the bulk packs come in fewer finishes
    (1717, 'ARGENTO'), (1717, 'BRONZO'), (1717, 'BIANCO RAL 9010'), (1717, 'MARRONE RAL 8017'),
    (1722, 'ARGENTO'), (1722, 'BRONZO'), (1722, 'BIANCO RAL 9010'), (1722, 'MARRONE RAL 8017'),
    (1723, 'ARGENTO'), (1723, 'BRONZO'), (1723, 'BIANCO RAL 9010'),
    (1718, 'ARGENTO'), (1718, 'BIANCO RAL 9010'),
    (1724, 'ARGENTO'), (1724, 'BIANCO RAL 9010'),
    -- flush corner hinges; the bulk packs as the standard ones
    (1719, 'ARGENTO'), (1719, 'BIANCO RAL 9010'), (1719, 'NERO RAL 9005'), (1719, 'TITANIO'),
    (1909, 'ARGENTO'), (1909, 'BIANCO RAL 9010'), (1909, 'NERO RAL 9005'), (1909, 'TITANIO'),
    (1720, 'ARGENTO'), (1720, 'BIANCO RAL 9010'), (1720, 'NERO RAL 9005'),
    (1910, 'ARGENTO'), (1910, 'BIANCO RAL 9010'), (1910, 'NERO RAL 9005'),
    (1899, 'ARGENTO'), (1899, 'BIANCO RAL 9010'), (1899, 'TITANIO'),
    (1911, 'ARGENTO'), (1911, 'BIANCO RAL 9010'), (1911, 'TITANIO'),
    -- 4781 plain handle; gold only in the right hand
    (1117, 'ARGENTO'), (1117, 'BRONZO'), (1117, 'BIANCO RAL 9010'), (1117, 'NERO RAL 9005'),
    (1118, 'ARGENTO'), (1118, 'BRONZO'), (1118, 'BIANCO RAL 9010'), (1118, 'NERO RAL 9005'),
    (1118, 'ORO'),
    -- 4783 locking handle; polished brass only in the left hand
    (1119, 'ARGENTO'), (1119, 'INOX SATINATO'), (1119, 'TITANIO'), (1119, 'OTTONE LUCIDO'),
    (1120, 'ARGENTO'), (1120, 'INOX SATINATO'), (1120, 'TITANIO'),
    -- 4782 tilt-first handle; black only in the right hand
    (1121, 'ARGENTO'), (1121, 'BIANCO RAL 9010'), (1121, 'TITANIO'),
    (1122, 'ARGENTO'), (1122, 'BIANCO RAL 9010'), (1122, 'TITANIO'), (1122, 'NERO RAL 9005'),
    -- 4785 push-button handle, either hand
    (1123, 'ARGENTO'), (1123, 'BIANCO RAL 9010'), (1123, 'NERO RAL 9005'),
    -- 4791 lever handle
    (1131, 'ARGENTO'), (1131, 'BRONZO'), (1131, 'OTTONE LUCIDO'), (1131, 'MARRONE RAL 8017'),
    (1132, 'ARGENTO'), (1132, 'BRONZO'), (1132, 'OTTONE LUCIDO'), (1132, 'MARRONE RAL 8017'),
    -- 4793 locking lever handle
    (1133, 'ARGENTO'), (1133, 'INOX SATINATO'),
    (1134, 'ARGENTO'), (1134, 'INOX SATINATO'), (1134, 'BIANCO RAL 9010')
)
INSERT INTO t_finishings_to_articles (finishing_id, article_id)
SELECT f.ID, o.article_id
FROM OFFERTA o
LEFT JOIN T_FINISHINGS f ON f.CODE = o.code; -- a misspelt finish fails the build (NOT NULL)
