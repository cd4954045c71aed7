/*
 * Fills a new set of databases with one synthetic year, computing each row from its row number
 * alone, so two builds of the same size hold the same data. One small table of 1,000 numbers is
 * joined with itself to give the row number X.I, and the INSERT ... SELECT statements turn that
 * number into keys, dates and flags through MOD and division. Rows of different tables meet
 * because they repeat the same key expressions, so a changed offset or modulus in one statement
 * must be changed in its partners too. Patients come before households, which are read back from
 * them, and the index statistics come last.
 */
#include "ano_municipio.h"

#include <string>

#include "support/leitura.h"

namespace vel::bench {

namespace {

// Sizes enter the SQL as literals through this, so the same statements serve both the full and the
// small run.
const std::string N(int n) { return std::to_string(n); }

}  // namespace

// Nothing is cached here: each call builds another complete year, so a caller that wants one per
// program has to keep the result.
test::Databases AnoMunicipio() {
  test::Databases d = test::FreshDatabases();
  test::Leitura l(d.main);
  // The table stays in the finished databases, since benchmarks that later add rows through
  // kNumerosAno read it again.
  l.Executa("CREATE TABLE BENCH_NUM (N INTEGER NOT NULL PRIMARY KEY)");
  // The values must run from 0 to 999 without a gap: A.N * 1000 + B.N then yields each number up
  // to 999,999 exactly once, as 2 and 345 give 2345.
  l.Executa(
      "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 1000) DO BEGIN INSERT INTO BENCH_NUM "
      "VALUES (:I); I = I + 1; END END");
  // The text must end in its one-letter alias: the patients' insert replaces the last character of
  // a copy with Y, because its outer query already uses X. That inner level derives K, which makes
  // the pairs: row 401 gets K = 400 and so the name of row 400, but its own birth date, while row
  // 801 takes both name and birth date from row 800.
  const std::string numeros = kNumerosAno;
  // Names from 40 first names and 50 surnames, twice; the phonetic name is the
  // name without blanks, so pairs of one name share it.
  l.Executa(
      "INSERT INTO CADSOCIAL (NMATRICULA, NOME, NOME_FONETICO, SEXO, DATANASCIMENTO, DATAMATRICULA, MAE, PAI, CPF, "
      "RG, NCARTAO, ENDERECO, NUMERO, CD_BAIRRO, CEP, CD_MUNICIPIO, FONE, SEGMENTO, AREA, MICROAREA, FAMILIA, "
      "DIABETICO, INSULINA, HIPERTENSO, GESTANTE, SMENTAL, OBITO, ATIVO, FLG_FLUTUANTE, CD_UNIDADE_ORIGEM, "
      "USUARIO_ALTEROU) "
      "SELECT 100000 + X.I, "
      "CAST('NOME' || MOD(X.K, 40) || ' SOBRENOME' || MOD(X.K / 40, 50) || ' FAMILIA' || X.K AS VARCHAR(70)), "
      "CAST('NOME' || MOD(X.K, 40) || 'SOBRENOME' || MOD(X.K / 40, 50) || 'FAMILIA' || X.K AS VARCHAR(70)), "
      "IIF(MOD(X.I, 2) = 0, 'F', 'M'), "
      "DATE '1930-01-01' + MOD(IIF(MOD(X.I, 800) = 1, X.K, X.I) * 7919, 35000), "
      "TIMESTAMP '2015-01-01 08:00:00' + MOD(X.I, 3650), "
      "'MAE ' || X.I, 'PAI ' || X.I, LPAD(X.I, 11, '0'), 'RG' || X.I, LPAD(X.I, 15, '7'), 'RUA ' || MOD(X.I, 300), "
      "MOD(X.I, 2000), LPAD(1 + MOD(X.I, 3), 5, '0'), '39990-000', '3199999', '(38)3741-' || LPAD(MOD(X.I, 10000), 4, "
      "'0'), LPAD(1 + MOD(X.I, 4), 2, '0'), LPAD(1 + MOD(X.I / 4, 20), 4, '0'), LPAD(1 + MOD(X.I / 80, 12), 2, '0'), "
      "LPAD(MOD(X.I, 9999), 4, '0'), IIF(MOD(X.I, 11) = 0, 'T', 'F'), IIF(MOD(X.I, 53) = 0, 'T', 'F'), "
      "IIF(MOD(X.I, 5) = 0, 'T', 'F'), IIF(MOD(X.I, 61) = 0, 'T', 'F'), IIF(MOD(X.I, 47) = 0, 'T', 'F'), "
      "IIF(MOD(X.I, 97) = 0, 'T', 'F'), IIF(MOD(X.I, 31) = 0, 'F', 'T'), IIF(MOD(X.I, 29) = 0, 'T', 'F'), "
      "1 + MOD(X.I, 2), 1 FROM (SELECT Y.I, IIF(MOD(Y.I, 400) = 1, Y.I - 1, Y.I) AS K FROM " +
      std::string(numeros).replace(numeros.size() - 1, 1, "Y") + " WHERE Y.I < " + N(kPacientesAno) + ") X");
  // The multiplier 7 shares no factor with 60,000, so the sheets spread evenly, five to a patient.
  // Weight, height and IMC are generated separately: sheet 20 gets 70, 1.70 and 37, so the IMC
  // does not follow from the other two.
  l.Executa(
      "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_CIAP_S, "
      "CD_CONVENIO, IDADE, CD_TIPOFICHA, FLG_GESTANTE, PRESSAO1, PRESSAO2, PESO, ESTATURA, IMC) "
      "SELECT 1 + MOD(X.I, 2), 1000000 + X.I, DATE '2025-01-01' + MOD(X.I, 365), TIME '07:00' + MOD(X.I, 600) "
      "* 60, 100000 + MOD(X.I * 7, " +
      N(kPacientesAno) +
      "), IIF(MOD(X.I, 2) = 0, '0000001', '0000002'), '001', IIF(MOD(X.I, 3) = 0, NULL, 1 + MOD(X.I, 5)), "
      "IIF(MOD(X.I, 4) = 0, NULL, 23 + MOD(X.I, 2)), MOD(X.I, 90), IIF(MOD(X.I, 3) = 0, '003', '001'), "
      "IIF(MOD(X.I, 40) = 0, 'S', NULL), IIF(MOD(X.I, 15) < 4, 110 + MOD(X.I, 60), NULL), "
      "IIF(MOD(X.I, 15) < 4, 70 + MOD(X.I, 30), NULL), IIF(MOD(X.I, 5) = 0, 50 + MOD(X.I, 60), NULL), "
      "IIF(MOD(X.I, 5) = 0, 1.50 + MOD(X.I, 40) / 100.0, NULL), IIF(MOD(X.I, 5) = 0, 17 + MOD(X.I, 26), NULL) FROM " +
      numeros + " WHERE X.I < " + N(kFichasAno));
  // The e-SUS complement of one sheet in ten: the last menstrual period of half of
  // them, the pregnancy ICPC of a third.
  l.Executa(
      "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_DUM, CD_CIAP1) "
      "SELECT 1 + MOD(X.I, 2), 1000000 + X.I, IIF(MOD(X.I, 20) = 0, DATE '2024-12-01' + MOD(X.I, 365), NULL), "
      "IIF(MOD(X.I, 30) = 0, 5, NULL) FROM " +
      numeros + " WHERE X.I < " + N(kFichasAno) + " AND MOD(X.I, 10) = 0");
  // An odd multiplier and an even number of patients keep the parity of X.I, and with it the sex
  // and unit of origin given to that patient: row 1 goes to patient 100013, who is 'M' and of unit
  // 2 in both tables. An even multiplier would break this.
  l.Executa(
      "INSERT INTO PRODUCAO (CD_UNIDADE, NPRODUCAO, DATA, NMATRICULA, CD_PROCED, QTD, SEXO, IDADE, CD_MEDICO) "
      "SELECT 1 + MOD(X.I, 2), 1000000 + X.I, DATE '2025-01-01' + MOD(X.I, 365), 100000 + MOD(X.I * 13, " +
      N(kPacientesAno) + "), '0301010072', 1, IIF(MOD(X.I, 2) = 0, 'F', 'M'), MOD(X.I, 90), '0000001' FROM " + numeros +
      " WHERE X.I < " + N(kProducaoAno));
  // With 17 and fewer rows than patients, no patient appears twice: row 10,000 gives 170,000
  // modulo 60,000, patient 150000.
  l.Executa(
      "INSERT INTO SADT (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, IDADE) "
      "SELECT 1 + MOD(X.I, 2), 1000000 + X.I, DATE '2025-01-01' + MOD(X.I, 365), TIME '08:00', 100000 + "
      "MOD(X.I * 17, " +
      N(kPacientesAno) + "), '0000001', '001', MOD(X.I, 90) FROM " + numeros + " WHERE X.I < " + N(kSadtAno));
  // Vaccinations: 100,000 of the control in the demo's own vaccine codes (one in ten
  // scheduled and not applied), and the national codes of one sheet in twenty.
  l.Executa(
      "INSERT INTO VACINA (CONTROLE, NMATRICULA, CD_UNIDADE, DATA, CD_VACINA, DOSE, FLG_OK, CD_MEDICO) "
      "SELECT 1000000 + X.I, 100000 + MOD(X.I * 11, " +
      N(kPacientesAno) +
      "), 1 + MOD(X.I, 2), DATE '2025-01-01' + MOD(X.I, 365), 3 + MOD(X.I, 5), 1 + MOD(X.I / 5, 3), "
      "IIF(MOD(X.I, 10) = 0, 'N', 'S'), '0000002' FROM " +
      numeros + " WHERE X.I < " + N(kVacinasAno));
  // The rows kept are multiples of 20, so X.I is divided by 20 before the code is chosen; MOD(X.I,
  // 5) would be 0 on all of them. Sheet 120 gives 6, then 1, hence code 42, and 120 / 100 makes
  // its dose 2. Being even, these sheets all belong to unit 1, and the date repeats the sheet's
  // own.
  l.Executa(
      "INSERT INTO FICHAATENDIMENTO_VACINA (CD_UNIDADE, NFICHA, CD_VACINA, CD_ESTRATEGIA, CD_DOSE, DT_VACINA) "
      "SELECT 1 + MOD(X.I, 2), 1000000 + X.I, DECODE(MOD(X.I / 20, 5), 0, 15, 1, 42, 2, 22, 3, 57, 24), 1, "
      "IIF(MOD(X.I / 20, 5) = 0, 8, 1 + MOD(X.I / 100, 2)), DATE '2025-01-01' + MOD(X.I, 365) FROM " +
      numeros + " WHERE X.I < " + N(kFichasAno) + " AND MOD(X.I, 20) = 0");
  // 20,000 households: the distinct family keys of the first 20,000 patients, with a
  // risk score for one in four.
  l.Executa(
      "INSERT INTO DOMICILIO (SEGMENTO, AREA, MICROAREA, FAMILIA, ENDERECO, NUMERO, TP_LOCALIZACAO, TP_DOMICILIO, "
      "TP_IMOVEL, FLG_RISCO, QT_COMODOS) SELECT DISTINCT SEGMENTO, AREA, MICROAREA, FAMILIA, 'RUA ' || AREA, "
      "CAST(CAST(FAMILIA AS INTEGER) AS VARCHAR(7)), 83, 'Casa', 'Domicílio', "
      "IIF(MOD(CAST(FAMILIA AS INTEGER), 4) = 0, 'R01', NULL), 1 + MOD(CAST(FAMILIA AS INTEGER), 8) FROM CADSOCIAL "
      "WHERE NMATRICULA BETWEEN 100000 AND " +
      N(100000 + kDomiciliosAno - 1));
  // 12,500 prescriptions on the sheets (one in five a service) and 40,000 administrations of
  // March 2025 (one in three given, one in fifty conditional): 20,000 at each unit.
  l.Executa(
      "INSERT INTO FICHAATENDIMENTO_PRESCRICAO (ID_PRESCRICAO, CD_UNIDADE, NFICHA, FLG_TIPO, CADPRO, CD_SERVICO, "
      "CD_MEDICO) SELECT 1000000 + X.I, 1 + MOD(X.I, 2), 1000000 + X.I, IIF(MOD(X.I, 5) = 0, 'S', 'M'), "
      "IIF(MOD(X.I, 5) = 0, NULL, '001.001.001'), IIF(MOD(X.I, 5) = 0, 1, NULL), '0000001' FROM " +
      numeros + " WHERE X.I < " + N(kPrescricoesAno));
  // Whether a row carries CADPRO or CD_SERVICO is decided on the prescription's number, not the
  // row's, to agree with the prescription's type: row 12,505 belongs to prescription 5, a service,
  // so CADPRO is null. The first 2,500 prescriptions get four administrations, the others three.
  l.Executa(
      "INSERT INTO FICHAATENDIMENTO_CRONOGRAMA (ID_CRONOGRAMA, ID_PRESCRICAO, DATA, HORA, CADPRO, CD_SERVICO, "
      "QUAN_DOSE, CD_APLICACAO, FLG_OK, CD_MEDICO_OK, FLG_CONDICIONAL) "
      "SELECT 1000000 + X.I, 1000000 + MOD(X.I, " +
      N(kPrescricoesAno) +
      "), DATE '2025-03-01' + MOD(X.I, 31), TIME '08:00' + 3600 * MOD(X.I, 12), "
      "IIF(MOD(MOD(X.I, " +
      N(kPrescricoesAno) + "), 5) = 0, NULL, '001.001.001'), IIF(MOD(MOD(X.I, " + N(kPrescricoesAno) +
      "), 5) = 0, 1, NULL), 1, 1, IIF(MOD(X.I, 3) = 0, 'S', NULL), IIF(MOD(X.I, 3) = 0, '0000002', NULL), "
      "IIF(MOD(X.I, 50) = 0, 'S', NULL) FROM " +
      numeros + " WHERE X.I < " + N(kCronogramaAno));
  // 30,000 referral guides of 2025 with their statuses, vacancy types, one or two services
  // and an appointment for one in three; a month of vacancies at both units.
  l.Executa(
      "INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, NMATRICULA, CD_ENCAM, DT_GUIA_ENCA, ID_ENCA_STATUS, CD_UNIDADE, "
      "CD_MEDICO, CD_ENCA_TIPO_VAGA, CD_DESTINO, DT_REGULADO) "
      "SELECT 1000000 + X.I, 100000 + MOD(X.I * 13, " +
      N(kPacientesAno) +
      "), 160 + MOD(X.I, 3), DATE '2025-01-01' + MOD(X.I, 365), IIF(MOD(X.I, 7) = 0, NULL, 1 + MOD(X.I, 6)), "
      "1 + MOD(X.I, 2), IIF(MOD(X.I, 2) = 0, '0000001', '0000002'), IIF(MOD(X.I, 5) = 0, NULL, '01'), 1 + MOD(X.I, 3), "
      "IIF(MOD(X.I, 4) = 0, DATE '2025-01-10' + MOD(X.I, 360), NULL) FROM " +
      numeros + " WHERE X.I < " + N(kGuiasAno));
  // Each guide gets item 1 here, with service 1, 2 or 3 in rotation.
  l.Executa("INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO) SELECT 1000000 + X.I, 1, 1 + MOD(X.I, 3) FROM " +
            numeros + " WHERE X.I < " + N(kGuiasAno));
  // Item 2 goes to one guide in four and is always service 2, so guide 1000008 has services 3 and
  // 2, while guide 1000004 has service 2 in both items.
  l.Executa("INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO) SELECT 1000000 + X.I, 2, 2 FROM " + numeros +
            " WHERE X.I < " + N(kGuiasAno) + " AND MOD(X.I, 4) = 0");
  // The patient expression is the guide's own, so both name the same person. The dates cycle over
  // 340 and 365 days, so the gap varies: guide 3 is booked 19 days after its date, but guide 342,
  // of December 9, on January 22.
  l.Executa(
      "INSERT INTO AGENDA (CD_AGENDA, CD_UNIDADE, NMATRICULA, ID_GUIA_ENCA, DATAAGEND) SELECT 1000000 + X.I, 1 + MOD(X.I, "
      "2), 100000 + MOD(X.I * 13, " +
      N(kPacientesAno) + "), 1000000 + X.I, DATE '2025-01-20' + MOD(X.I, 340) FROM " + numeros + " WHERE X.I < " +
      N(kGuiasAno) + " AND MOD(X.I, 3) = 0");
  // X.I is split like mixed digits: 2 units, 2 doctors, 31 days and 10 half hours, and 2 * 2 * 31
  // * 10 = 1240 gives each combination once. Row 500 is unit 1, the first doctor, March 2, 09:00
  // to 09:30. This count is fixed and does not shrink in the small run.
  l.Executa(
      "INSERT INTO AGENDA_VAGAS (CD_UNIDADE, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA, DATA, HR_INI, HR_FIM, QTD_VAGAS) "
      "SELECT 1 + MOD(X.I, 2), IIF(MOD(X.I / 2, 2) = 0, '0000001', '0000002'), '001', 1, DATE '2025-03-01' + MOD(X.I / "
      "4, 31), TIME '07:00' + MOD(X.I / 124, 10) * 1800, TIME '07:30' + MOD(X.I / 124, 10) * 1800, 4 FROM " +
      numeros + " WHERE X.I < 1240");
  // Firebird does not refresh an index's selectivity as rows are inserted, so this has to follow
  // the inserts; otherwise the optimizer would plan from figures taken before the year was loaded.
  l.Executar(
      "SET STATISTICS INDEX IX_FICHAATENDIMENTO_NMATRICULA; SET STATISTICS INDEX IX_FICHAATENDIMENTO_UNID_DATA; "
      "SET STATISTICS INDEX IX_FICHAATENDIMENTO_DATA; SET STATISTICS INDEX IX_CADSOCIAL_NOME_FONETICO; "
      "SET STATISTICS INDEX IX_CADSOCIAL_NOME; SET STATISTICS INDEX IX_SADT_NMATRICULA; "
      "SET STATISTICS INDEX IX_PRODUCAO_UNID_DATA");
  return d;
}

}  // namespace vel::bench
