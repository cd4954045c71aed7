-- What a patient's history reads of the requested services: the kind of a
-- request type ('E' referral guide, 'S' exam request) and how many days a
-- service's earlier request stays valid.
ALTER TABLE TIPOENCA ADD FLG_TIPO CHAR(1);
ALTER TABLE CADSERVICO ADD DIAS_VIGENCIA INTEGER;
