-- The national health card of ESF VILA NOVA's two community health agents: an
-- e-SUS registration whose professional has no card is not exported. (The duty
-- doctor of UBS CENTRO stays without one: the RNDS demo shows that refusal.)
UPDATE CADMEDICO SET CNS = '700400000040003' WHERE CD_MEDICO = '0000040' AND CNS IS NULL;
UPDATE CADMEDICO SET CNS = '700410000040003' WHERE CD_MEDICO = '0000041' AND CNS IS NULL;
