-- The pre-hospital complement of an encounter sheet: the vehicle, its driver, the
-- destination and the odometer at departure and arrival (whole kilometres).
CREATE TABLE FICHAATENDIMENTO_SAMU (
  CD_UNIDADE   INTEGER NOT NULL,
  NFICHA       INTEGER NOT NULL,
  CD_VEICULO   VARCHAR(10),
  CD_MOTORISTA VARCHAR(10),
  CD_DESTINO   VARCHAR(10),
  KM_SAIDA     INTEGER,
  KM_CHEGADA   INTEGER,
  CONSTRAINT PK_FICHAATENDIMENTO_SAMU PRIMARY KEY (CD_UNIDADE, NFICHA)
);
