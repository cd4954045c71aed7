-- The reception desk: the day's ticket counter of each unit for the call panel
-- (key "unidade-AAAAMMDD"; SENHA is the last ticket handed out).
CREATE TABLE PAINEL_SENHA (
  PARAMETRO VARCHAR(30) NOT NULL,
  SENHA     INTEGER,
  CONSTRAINT PK_PAINEL_SENHA PRIMARY KEY (PARAMETRO)
);

-- The panel's state of a sheet: FLG_CHAMOU_PAINEL null until the panel showed the
-- last call ('S', set by the panel side); the times of the last calls.
ALTER TABLE FICHAATENDIMENTO ADD FLG_CHAMOU_PAINEL CHAR(1);
ALTER TABLE FICHAATENDIMENTO ADD HR_CHAMOU_TRIAGEM TIME;
ALTER TABLE FICHAATENDIMENTO ADD HR_CHAMOU_CONSULTA TIME;
-- Sheet types the reception lists ('S').
ALTER TABLE TIPOFICHA ADD FLG_MOSTRAR_RECEPCAO CHAR(1);
