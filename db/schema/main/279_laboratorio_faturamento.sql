-- What the laboratory's billing lines read besides the exam's procedure: the
-- service and class of the exam, the professional's code for hospital bills, and
-- the unified (SUS) code a health plan's procedure stands for.
ALTER TABLE EXAMES ADD CD_SERVICO VARCHAR(3);
ALTER TABLE EXAMES ADD CD_CLASS VARCHAR(3);
ALTER TABLE EX_PROFISSIONAIS ADD CD_MEDICO_AIH VARCHAR(7);
ALTER TABLE PROCEDIMENTO ADD CD_UNIFICADA VARCHAR(11);
CREATE INDEX IX_PROCEDIMENTO_UNIFICADA ON PROCEDIMENTO (CD_UNIFICADA, CD_TABELA);

-- An attachment of an imaging requisition names it by its number as the imaging
-- service writes it (12 characters, of more digits than an integer holds).
ALTER TABLE DOCUMENTO_ANEXO ALTER RX_REQ_NUMERO TYPE VARCHAR(12);
