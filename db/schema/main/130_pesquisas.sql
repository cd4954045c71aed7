-- Origins of the unified procedures: the procedures (CD_PROCED) that may be
-- recorded from an origin procedure (CD_PROCED_ORIGEM); TIPO 'A' outpatient.
CREATE TABLE PO (
  CD_PROCED        VARCHAR(11) NOT NULL,
  CD_PROCED_ORIGEM VARCHAR(11) NOT NULL,
  TIPO             CHAR(1) NOT NULL,
  CONSTRAINT PK_PO PRIMARY KEY (CD_PROCED_ORIGEM, CD_PROCED, TIPO)
);
