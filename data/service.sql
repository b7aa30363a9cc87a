-- Structure version of the catalogue (yyyymmdd); the program refuses one older than its own.
INSERT INTO DATI_SERVIZIO (ID, testo) VALUES (1, '20261201');
