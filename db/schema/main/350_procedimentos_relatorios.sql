-- Attendance counts of the statistics reports: the encounter sheets of a period
-- (absences left out), one row per combination of the columns below with the
-- number of sheets in QTD. UNIDADES is "0" for every unit or a comma list of
-- unit codes; TIPO_PACIENTE "X" every patient, "N" only those with a fixed record,
-- "S" only floating ones. A sheet without a health plan counts as plan 1 (SUS).
SET TERM ^ ;
CREATE OR ALTER PROCEDURE REL_ATENDIMENTOS (
  UNIDADES      VARCHAR(2000),
  DT_INICIAL    DATE,
  DT_FINAL      DATE,
  TIPO_PACIENTE CHAR(1))
RETURNS (
  DATA          DATE,
  TIPOFICHA     VARCHAR(3),
  CD_TIPO_ATEND VARCHAR(3),
  DE_TIPO_ATEND VARCHAR(60),
  MEDICO        VARCHAR(7),
  ESPEC         VARCHAR(3),
  CD_CBO        VARCHAR(6),
  MUNICIPIO     VARCHAR(7),
  CD_CONVENIO   INTEGER,
  CD_RISCO      INTEGER,
  POSCONSULTA   CHAR(1),
  QTD           INTEGER)
AS
DECLARE VARIABLE LISTA VARCHAR(2002);
DECLARE VARIABLE TODAS SMALLINT;
BEGIN
  LISTA = ',' || REPLACE(COALESCE(TRIM(:UNIDADES), '0'), ' ', '') || ',';
  TODAS = IIF(LISTA = ',0,' OR LISTA = ',,', 1, 0);
  FOR SELECT F.DATA, F.CD_TIPOFICHA, F.CD_TIPO_ATEND, T.DE_TIPO_ATEND, F.CD_MEDICO, F.CD_ESPEC, E.CD_CBO,
             P.CD_MUNICIPIO, COALESCE(F.CD_CONVENIO, 1), F.CD_RISCO, IIF(F.POSCONSULTA = 'S', 'S', 'N'),
             COUNT(*)
        FROM FICHAATENDIMENTO F
        LEFT JOIN CADSOCIAL P ON P.NMATRICULA = F.NMATRICULA
        LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = F.CD_ESPEC
        LEFT JOIN TU_TIPO_ATENDIMENTO T ON T.CD_TIPO_ATEND = F.CD_TIPO_ATEND
       WHERE F.DATA BETWEEN :DT_INICIAL AND :DT_FINAL
         AND F.CD_MOTIVO_FALTA IS NULL
         AND (:TODAS = 1 OR POSITION(',' || F.CD_UNIDADE || ',' IN :LISTA) > 0)
         AND (:TIPO_PACIENTE = 'X'
              OR (:TIPO_PACIENTE = 'S' AND P.FLG_FLUTUANTE = 'T')
              OR (:TIPO_PACIENTE = 'N' AND COALESCE(P.FLG_FLUTUANTE, 'F') <> 'T'))
       GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11
        INTO :DATA, :TIPOFICHA, :CD_TIPO_ATEND, :DE_TIPO_ATEND, :MEDICO, :ESPEC, :CD_CBO, :MUNICIPIO, :CD_CONVENIO,
             :CD_RISCO, :POSCONSULTA, :QTD
  DO SUSPEND;
END^
SET TERM ; ^
