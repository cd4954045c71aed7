-- The e-SUS send history: how many times a record went again after its first
-- send, and what the national health-data network returned for a vaccination
-- record (its location for a routine or a campaign dose, and the authorisation used).
ALTER TABLE HISTORICO_ESUS ADD ENVIO INTEGER;
ALTER TABLE HISTORICO_ESUS ADD URL_RNDS VARCHAR(1000);
ALTER TABLE HISTORICO_ESUS ADD URL_RNDS_CAMP VARCHAR(1000);
ALTER TABLE HISTORICO_ESUS ADD AUTH_RNDS BLOB SUB_TYPE TEXT;
-- The file the record went in.
ALTER TABLE HISTORICO_ESUS ADD ARQUIVO VARCHAR(255);
