-- Articles are written once, in the subject files, as one row of ARTICOLI each: code, part
-- family, size, hand and packaging. articles.sql then derives T_ARTICLES (pack size and flags)
-- and the six short descriptions from them, so that a new article cannot miss a language or
-- get a pack size that contradicts its packaging. These tables live only during the build.

-- The words of a part family in every catalogue language; "{}" stands for the article's size.
CREATE TEMP TABLE FAMIGLIE (
    FAMIGLIA TEXT PRIMARY KEY,
    IT TEXT NOT NULL CHECK (IT <> ''),
    FR TEXT NOT NULL CHECK (FR <> ''),
    DE TEXT NOT NULL CHECK (DE <> ''),
    EN TEXT NOT NULL CHECK (EN <> ''),
    ES TEXT NOT NULL CHECK (ES <> ''),
    RU TEXT NOT NULL CHECK (RU <> '')
);

-- LATO: 'L' left hand only, 'R' right hand only, 'LR' either hand.
-- CONF: 'S' standard packs of 5 pieces, 'I' industrial packs of 20 pieces.
-- ATTIVO: 'F' for an article still listed but no longer supplied.
CREATE TEMP TABLE ARTICOLI (
    ID       INTEGER PRIMARY KEY,
    CODICE   TEXT NOT NULL,
    FAMIGLIA TEXT NOT NULL REFERENCES FAMIGLIE (FAMIGLIA) DEFERRABLE INITIALLY DEFERRED,
    MISURA   TEXT,
    LATO     TEXT NOT NULL CHECK (LATO IN ('L', 'R', 'LR')),
    CONF     TEXT NOT NULL CHECK (CONF IN ('S', 'I')),
    ATTIVO   TEXT NOT NULL DEFAULT 'T' CHECK (ATTIVO IN ('T', 'F'))
);

-- How each language marks the hand of a handed article.
CREATE TEMP TABLE SIGLE_LATO (
    LANGUAGE_ID INTEGER PRIMARY KEY,
    SINISTRO    TEXT NOT NULL,
    DESTRO      TEXT NOT NULL
);
INSERT INTO SIGLE_LATO VALUES
    (1, 'SX',     'DX'),
    (2, 'G',      'D'),
    (3, 'DIN L',  'DIN R'),
    (4, 'LH',     'RH'),
    (5, 'izq.',   'dcha.'),
    (6, 'лев.',   'прав.');
