-- Photo database PXR_FOTOS.FDB (dialect 3, default character set WIN1252).

-- Pictures of a patient (CADSOCIAL.NMATRICULA of the main database): FOTO1 the
-- identification picture, FOTO2 the 3 x 4 picture of registration sheets and cards
-- (JPEG bytes). CENTERn / AJUSTARn 'S' centre / stretch picture n.
CREATE TABLE FOTOS (
  NMATRICULA INTEGER NOT NULL,
  FOTO1      BLOB SUB_TYPE BINARY,
  FOTO2      BLOB SUB_TYPE BINARY,
  AJUSTAR1   CHAR(1),
  AJUSTAR2   CHAR(1),
  CENTER1    CHAR(1),
  CENTER2    CHAR(1),
  CONSTRAINT PK_FOTOS PRIMARY KEY (NMATRICULA)
);

-- The file of a document attachment (same ID_ANEXO as DOCUMENTO_ANEXO of the main
-- database): image or PDF bytes. AJUSTAR / CENTRALIZAR 'S' stretch / centre the image.
CREATE TABLE ANEXOS (
  ID_ANEXO    INTEGER NOT NULL,
  ANEXO       BLOB SUB_TYPE BINARY,
  AJUSTAR     CHAR(1),
  CENTRALIZAR CHAR(1),
  CONSTRAINT PK_ANEXOS PRIMARY KEY (ID_ANEXO)
);
