-- The household's e-SUS send count and its refusal of the registration ('S').
ALTER TABLE DOMICILIO
  ADD ENVIO           INTEGER,
  ADD FLG_ESUS_RECUSA CHAR(1);
