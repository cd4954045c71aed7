-- The e-SUS send marks of a sheet (up to three sends, each a date and a time),
-- cleared when the sheet's post-consultation entry is saved again; and the text an
-- extension entry records after a processed attendance.
CREATE TABLE HISTORICO_ESUS (
  CD_UNIDADE INTEGER NOT NULL,
  NFICHA     INTEGER NOT NULL,
  DATA1      DATE,
  HORA1      TIME,
  DATA2      DATE,
  HORA2      TIME,
  DATA3      DATE,
  HORA3      TIME,
  CONSTRAINT PK_HISTORICO_ESUS PRIMARY KEY (CD_UNIDADE, NFICHA)
);

ALTER TABLE FICHAATENDIMENTO ADD CONDUTA_EXTENSAO BLOB SUB_TYPE TEXT;
-- The note of a production row (the extension entry's "Observação").
ALTER TABLE PRODUCAO ADD JUSTIFICATIVA VARCHAR(200);
