-- What the history of a patient reads of the requested services: the kind of a
-- request type (E referral guide, S exam request) and how many days a
-- earlier request of a service stays valid.
ALTER TABLE TIPOENCA ADD FLG_TIPO CHAR(1);
ALTER TABLE CADSERVICO ADD DIAS_VIGENCIA INTEGER;
