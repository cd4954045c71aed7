-- What the laboratory's billing lines read besides the exam's procedure: the
-- service and class of the exam, the professional's code for hospital bills, and
-- the unified (SUS) code a health plan's procedure stands for.
ALTER TABLE EXAMES ADD CD_SERVICO VARCHAR(3);
ALTER TABLE EXAMES ADD CD_CLASS VARCHAR(3);
ALTER TABLE EX_PROFISSIONAIS ADD CD_MEDICO_AIH VARCHAR(7);
ALTER TABLE PROCEDIMENTO ADD CD_UNIFICADA VARCHAR(11);
CREATE INDEX IX_PROCEDIMENTO_UNIFICADA ON PROCEDIMENTO (CD_UNIFICADA, CD_TABELA);
