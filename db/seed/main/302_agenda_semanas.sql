-- The agenda rows above are written for the weeks from Monday 14/12/2026; here they move
-- by whole weeks to the week of the day the demo database is made (weekdays kept), so
-- the demo shows today's and the coming weeks' bookings on any day. The holidays stay
-- on their own dates.
SET TERM ^ ;
EXECUTE BLOCK AS
  DECLARE DIAS INTEGER;
BEGIN
  DIAS = 7 * FLOOR((CURRENT_DATE - DATE '2026-12-14') / 7.0);
  IF (DIAS <> 0) THEN
  BEGIN
    UPDATE AGENDA SET DATAAGEND = DATAAGEND + :DIAS, DATARETORNO = DATARETORNO + :DIAS
      WHERE CD_AGENDA BETWEEN 6 AND 144;
    UPDATE AGENDASERV SET DATAAGEND = DATAAGEND + :DIAS, DATAEXAME = DATAEXAME + :DIAS
      WHERE CD_AGENDA BETWEEN 2 AND 38;
    -- The blocks' keys hold their dates: through a century back, so that no block
    -- meets another one's key on the way.
    UPDATE AGENDA_VAGAS SET DATA = DATA - 36500;
    UPDATE AGENDA_VAGAS SET DATA = DATA + 36500 + :DIAS;
    UPDATE AGENDASERV_VAGAS SET DATA = DATA - 36500;
    UPDATE AGENDASERV_VAGAS SET DATA = DATA + 36500 + :DIAS;
    UPDATE AUSENCIA_PROF SET DT_INICIAL = DT_INICIAL + :DIAS, DT_FINAL = DT_FINAL + :DIAS;
    UPDATE ESPERA SET DT_LANCTO = DT_LANCTO + :DIAS;
    UPDATE ENCAMINHAMENTO SET DT_GUIA_ENCA = DT_GUIA_ENCA + :DIAS, DATA_AGENDADA = DATA_AGENDADA + :DIAS
      WHERE ID_GUIA_ENCA IN (1, 2);
  END
END^
SET TERM ; ^
