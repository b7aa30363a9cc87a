-- Handles. When the opening side changes, the handle list keeps the chosen handle by swapping
-- 1117 with 1118 and 1119 with 1120, so each of these pairs must be one handle in its two hands.
-- ORDINAMENTO puts the plain handle first in each list.

INSERT INTO FAMIGLIE (FAMIGLIA, IT, FR, DE, EN, ES, RU) VALUES
    ('CREMONESE',
     'Cremonese anta-ribalta',
     'Poignée oscillo-battant',
     'Drehkipp-Fenstergriff',
     'Tilt and turn handle',
     'Manilla oscilobatiente',
     'Ручка поворотно-откидная'),
    ('CREMONESE_LOGICA',
     'Cremonese anta-ribalta manovra logica',
     'Poignée oscillo-battant manœuvre logique',
     'Fenstergriff Kipp-vor-Dreh',
     'Tilt-first window handle',
     'Manilla oscilobatiente maniobra lógica',
     'Ручка поворотно-откидная, сначала откидывание'),
    ('CREMONESE_CHIAVE',
     'Cremonese anta-ribalta con chiave',
     'Poignée oscillo-battant à clé',
     'Drehkipp-Fenstergriff abschließbar',
     'Locking tilt and turn handle',
     'Manilla oscilobatiente con llave',
     'Ручка поворотно-откидная с ключом'),
    ('CREMONESE_PULSANTE',
     'Cremonese con pulsante di sicurezza',
     'Poignée à bouton de sécurité',
     'Fenstergriff mit Druckknopf',
     'Push-button window handle',
     'Manilla con pulsador de seguridad',
     'Ручка с кнопкой блокировки'),
    ('MARTELLINA',
     'Martellina anta-ribalta',
     'Poignée à levier oscillo-battant',
     'Drehkipp-Hebelgriff',
     'Tilt and turn lever handle',
     'Manilla de palanca oscilobatiente',
     'Рычажная ручка поворотно-откидная'),
    ('MARTELLINA_CHIAVE',
     'Martellina anta-ribalta con chiave',
     'Poignée à levier oscillo-battant à clé',
     'Drehkipp-Hebelgriff abschließbar',
     'Locking tilt and turn lever handle',
     'Manilla de palanca oscilobatiente con llave',
     'Рычажная ручка поворотно-откидная с ключом'),
    ('TRASMISSIONE_MARTELLINA',
     'Trasmissione per martellina',
     'Renvoi pour poignée à levier',
     'Getriebe für Hebelgriff',
     'Lever handle gear',
     'Transmisión para manilla de palanca',
     'Редуктор рычажной ручки');

INSERT INTO ARTICOLI (ID, CODICE, FAMIGLIA, MISURA, LATO, CONF) VALUES
    -- espagnolette handles
    (1117, '4781.L', 'CREMONESE',          NULL, 'L',  'S'),
    (1118, '4781.R', 'CREMONESE',          NULL, 'R',  'S'),
    (1119, '4783.L', 'CREMONESE_CHIAVE',   NULL, 'L',  'S'),
    (1120, '4783.R', 'CREMONESE_CHIAVE',   NULL, 'R',  'S'),
    (1121, '4782.L', 'CREMONESE_LOGICA',   NULL, 'L',  'S'),
    (1122, '4782.R', 'CREMONESE_LOGICA',   NULL, 'R',  'S'),
    (1123, '4785',   'CREMONESE_PULSANTE', NULL, 'LR', 'S'),
    -- lever handles, and the gear that every lever handle needs
    (1131, '4791.L', 'MARTELLINA',         NULL, 'L',  'S'),
    (1132, '4791.R', 'MARTELLINA',         NULL, 'R',  'S'),
    (1133, '4793.L', 'MARTELLINA_CHIAVE',  NULL, 'L',  'S'),
    (1134, '4793.R', 'MARTELLINA_CHIAVE',  NULL, 'R',  'S'),
    (1771, '4771',   'TRASMISSIONE_MARTELLINA', NULL, 'LR', 'S');

INSERT INTO KM4_CREMONESI (ID, MAN_LOGICA, MAN_TRADIZIONALE, ORDINAMENTO) VALUES
    --  ID   logic trad  order
    (1117, 'F', 'T', 10),
    (1118, 'F', 'T', 10),
    (1121, 'T', 'F', 10),
    (1122, 'T', 'F', 10),
    (1119, 'T', 'T', 20),
    (1120, 'T', 'T', 20),
    (1123, 'T', 'T', 30);

INSERT INTO KM4_MARTELLINE (ID) VALUES
    (1131),
    (1132),
    (1133),
    (1134);
