-- Sheet types whose sheets go to the e-SUS PEC as attendances ('S'/'N'), kept by the
-- sheet-type register.
ALTER TABLE TIPOFICHA ADD FLG_ENVIAR_PEC CHAR(1);
