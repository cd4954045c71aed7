-- Provisional: high-cost medication requests and the schools register, with the
-- columns the shared data module's defaults and key rules use. Their areas own and
-- complete them.
CREATE TABLE AUTO_CUSTO (
  ID_AUTO_CUSTO INTEGER NOT NULL,
  CD_UNIDADE    INTEGER,
  NFICHA        INTEGER,
  NMATRICULA    INTEGER,
  DATA          DATE,
  STATUS        CHAR(1),
  TP_PROCESSO   VARCHAR(2),
  CONSTRAINT PK_AUTO_CUSTO PRIMARY KEY (ID_AUTO_CUSTO)
);

CREATE TABLE CADESC (
  CD_ESCOLA INTEGER NOT NULL,
  NOME      VARCHAR(60),
  INEP      VARCHAR(8),
  CONSTRAINT PK_CADESC PRIMARY KEY (CD_ESCOLA)
);
