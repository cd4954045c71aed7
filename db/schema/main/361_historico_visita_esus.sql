-- The send history of the territorial visits, apart from the encounter sheets':
-- a visit and a sheet of one number are two records, each with its own last send.
CREATE TABLE HISTORICO_VISITA_ESUS (
  CD_UNIDADE INTEGER NOT NULL,
  NFICHA     INTEGER NOT NULL,
  DATA2      DATE,
  HORA2      TIME,
  ENVIO      INTEGER,
  CONSTRAINT PK_HISTORICO_VISITA_ESUS PRIMARY KEY (CD_UNIDADE, NFICHA)
);
