-- The regulation queue reads the month's referrals that nobody regulated yet.
CREATE INDEX IX_ENCAMINHAMENTO_REGULADO ON ENCAMINHAMENTO (FLG_REGULADO, DT_GUIA_ENCA);
