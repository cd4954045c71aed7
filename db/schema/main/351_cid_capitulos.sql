-- The chapters of the disease classification: each diagnosis names its chapter
-- (read only, filled with the national table).
ALTER TABLE CID ADD CAPITULO INTEGER;
CREATE TABLE CID_CAPITULO (
  CAPITULO    INTEGER NOT NULL,
  DE_CAPITULO VARCHAR(120),
  CONSTRAINT PK_CID_CAPITULO PRIMARY KEY (CAPITULO)
);
