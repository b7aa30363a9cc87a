-- Extruders and their profile systems (invented for the demo), and what each profile takes:
-- a flush hinge (1719, 1720, 1899), the side sash bolts (1760..1765) and espagnolettes
-- (1768, 1796, 1769). A profile linked to none of the flush hinges takes the overlapping ones.
--
-- CAT = 'S' puts an extruder or profile in the job header's lists; a deleted profile has
-- PR_ELIMINATO other than 'N'. Producer 1 and profile 905 are the catalogue's own entries,
-- which the lists never show.

INSERT INTO T_PROFILE_PRODUCERS (ID, NAME, CAT) VALUES
    (1, 'GENERICO',           'S'),
    (2, 'Ardeca Profili',     'S'),
    (3, 'Estrusi Morlano',    'S'),
    (4, 'Sistemi Vellora',    'S'),
    (5, 'Profilati Brenzone', 'S'),
    (6, 'Corvessa Legno',     'N'); -- timber windows: no extruded profiles to offer

INSERT INTO T_PROFILES (ID, DESCRIPTION, PROFILE_PRODUCER_ID, PR_ELIMINATO, CAT) VALUES
    --  ID   description                    producer deleted cat
    (  1, 'Profilo generico',               1, 'N', 'S'),
    (201, 'AR 60 Sormonto',                 2, 'N', 'S'),
    (202, 'AR 70 Sormonto',                 2, 'N', 'S'),
    (203, 'AR 70 Complanare',               2, 'N', 'S'),
    (204, 'AR 55 Sormonto',                 2, 'S', 'S'), -- out of production
    (301, 'EM 65 Complanare dente 4 mm',    3, 'N', 'S'),
    (302, 'EM 65 Complanare battuta 10 mm', 3, 'N', 'S'),
    (303, 'EM 72 Sormonto',                 3, 'N', 'S'),
    (401, 'SV 68 Complanare',               4, 'N', 'S'),
    (402, 'SV 80 Legno-alluminio',          4, 'N', 'N'), -- not sold through the configurator
    (905, 'SV 68 Campionatura',             4, 'N', 'S'), -- sample system, never listed
    (501, 'PB 58 Sormonto',                 5, 'N', 'S'),
    (502, 'PB 76 Sormonto',                 5, 'N', 'S'),
    (601, 'CV 68 Legno',                    6, 'N', 'S');

INSERT INTO t_profiles_to_articles (profile_id, article_id) VALUES
    -- overlapping hinges, three bolts, two espagnolettes
    (201, 1760), (201, 1761), (201, 1762),              (201, 1768), (201, 1796),
    -- overlapping hinges, other bolts, all three espagnolettes
    (202, 1761), (202, 1762), (202, 1765),              (202, 1768), (202, 1796), (202, 1769),
    -- plain flush hinge; only the flush espagnolette
    (203, 1719), (203, 1763), (203, 1764),              (203, 1769),
    (204, 1760),                                        (204, 1768),
    -- flush hinge with tooth
    (301, 1720), (301, 1763),                           (301, 1796), (301, 1769),
    -- flush hinge for the 10 mm rebate; only the flush espagnolette
    (302, 1899), (302, 1764),                           (302, 1769),
    -- overlapping hinges and no bolt of the catalogue
                                                        (303, 1768),
    -- takes two flush hinges; the plain one is proposed
    (401, 1719), (401, 1720), (401, 1763), (401, 1764), (401, 1796), (401, 1769),
    (402, 1762),                                        (402, 1768),
    (905, 1719), (905, 1763),                           (905, 1769),
    (501, 1760), (501, 1765),                           (501, 1768),
    (502, 1762), (502, 1765),                           (502, 1768), (502, 1796),
    (601, 1760),                                        (601, 1768),
    (  1, 1760),                                        (  1, 1768);
