-- The parts of a save committed in two phases over the main, log and photo
-- databases, each recorded by its own transaction: TX the number of the part's
-- transaction, PARTE "<part>@<coordinator>" (the connections' names, "CnxLog@Conexao").
-- A part's own row is in its database; the coordinator's database also holds a row
-- of each other part. After a crash the recovery reads them: a row of a prepared
-- part marks it as one of the module's, and the coordinator's committed row of a
-- part says that the part commits. Rows of saves that ended whole are deleted by
-- later saves.
CREATE TABLE GRAVACAO_PARTES (
  TX    BIGINT NOT NULL,
  PARTE VARCHAR(63) NOT NULL,
  CONSTRAINT PK_GRAVACAO_PARTES PRIMARY KEY (TX, PARTE)
);
