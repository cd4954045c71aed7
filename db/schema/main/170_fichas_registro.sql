-- The encounter-sheet register: the e-SUS kind of a sheet type takes its codes of
-- up to three letters ("AI", "AIS", "PRC"), and a type may ask for sheets for the
-- rest of the patient's family.
ALTER TABLE TIPOFICHA ALTER COLUMN FLG_FICHA_ESUS TYPE VARCHAR(3);
ALTER TABLE TIPOFICHA ADD FLG_FICHA_FAMILIAR CHAR(1);
