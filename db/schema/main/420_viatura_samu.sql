-- The kind of a vehicle of the mobile emergency service: advanced (USA) or basic (USB)
-- support, the police (190), the fire brigade (193), the civil defence (199) or another (OUT).
ALTER TABLE VEIC ADD FLG_SAMU_VIATURA VARCHAR(3);
