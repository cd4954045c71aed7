// The shared data module's triplets: each provider on its SQL dataset over the main
// connection, with the options and update mode of its group and the table it names,
// and each one opening against the schema.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "support_sessao/sessao.h"

using namespace vel;

namespace {

// What one triplet must look like. `tabela` is the name that the provider's OnGetTableName has to
// answer, and `cds` tells whether the module also has a client dataset for it; some providers and
// SQL datasets come without one.
struct Esperado {
  const char* tabela;
  TProviderOptions opcoes;
  TUpdateMode modo;
  bool cds;
};

// The options of the largest group. The two sets below each take one flag away: S is this without
// poAutoRefresh, and N is S without poIncFieldProps.
constexpr TProviderOptions P =
    poIncFieldProps | poAutoRefresh | poPropagateChanges | poAllowCommandText | poQuoteIdentifiers;
constexpr TProviderOptions S = poIncFieldProps | poPropagateChanges | poAllowCommandText | poQuoteIdentifiers;
constexpr TProviderOptions N = poPropagateChanges | poAllowCommandText | poQuoteIdentifiers;

// Keyed by the component name without its prefix, not by table, because several triplets share
// one: Enf and Prod both write to PRODUCAO. The map is built on the first call and returned by
// reference, so the find and end calls of the test refer to the same map; returned by value, their
// iterators could not be compared.
const std::map<std::string, Esperado>& Tabela() {
  // A repeated key would not be reported: std::map keeps one entry and ignores the other. A new
  // triplet needs its own line here, with the letter case of its provider's name, since the lookup
  // is case-sensitive.
  static const std::map<std::string, Esperado> t = {
      {"Espec", {"ESPECIALIDADES", P, upWhereKeyOnly, true}},
      {"EspCons", {"ESPECIALIDADES_CONSULTORIO", P, upWhereKeyOnly, false}},
      {"Turnos", {"TURNO", P, upWhereKeyOnly, true}},
      {"Raca", {"RACA", P, upWhereKeyOnly, true}},
      {"TipIdent", {"TIPOIDENTIDADE", P, upWhereKeyOnly, true}},
      {"Risco", {"RISCO", P, upWhereKeyOnly, true}},
      {"Servico", {"CADSERVICO", P, upWhereKeyOnly, true}},
      {"ItServico", {"CADSERVICO_ITENS", S, upWhereKeyOnly, false}},
      {"CID", {"CID", P, upWhereKeyOnly, true}},
      {"TipFicha", {"TIPOFICHA", P, upWhereKeyOnly, true}},
      {"MotFalta", {"FICHAATENDIMENTO_MOTIVO_FALTA", P, upWhereKeyOnly, true}},
      {"Sintoma", {"SINTOMA", P, upWhereKeyOnly, true}},
      {"Gestacao", {"SPN_GESTACAO", P, upWhereKeyOnly, true}},
      {"Acomp", {"SPN_ACOMPANHAMENTO", P, upWhereKeyOnly, true}},
      {"TipAtend", {"TU_TIPO_ATENDIMENTO", P, upWhereKeyOnly, true}},
      {"FicAte", {"FICHAATENDIMENTO", P, upWhereKeyOnly, true}},
      {"Enf", {"PRODUCAO", P, upWhereKeyOnly, true}},
      {"SADT", {"SADT", P, upWhereKeyOnly, true}},
      {"ProSADT", {"PROCEDSADT", P, upWhereKeyOnly, true}},
      {"Prod", {"PRODUCAO", P, upWhereKeyOnly, true}},
      {"Pos", {"FICHAATENDIMENTO", P, upWhereKeyOnly, true}},
      {"ProFic", {"PROCEDFICHA", P, upWhereKeyOnly, true}},
      {"VigEpid", {"VIG_EPIDEMIOLOGICA", P, upWhereKeyOnly, true}},
      {"ESUS", {"FICHAATENDIMENTO_ESUS", P, upWhereKeyOnly, true}},
      {"CIDFic", {"CIDFICHA", P, upWhereKeyOnly, true}},
      {"ProcESUS", {"PROCEDESUS", P, upWhereKeyOnly, false}},
      {"PreCro", {"FICHAATENDIMENTO_CRONOGRAMA", P, upWhereKeyOnly, true}},
      {"Tri", {"FICHAATENDIMENTO", P, upWhereKeyOnly, true}},
      {"ProConv", {"PROCEDFICHA", P, upWhereKeyOnly, false}},
      {"Lei", {"LEITO", P, upWhereKeyOnly, true}},
      {"Rec", {"RECEITA", P, upWhereKeyOnly, true}},
      {"ItRec", {"RECEITA_ITEM", P, upWhereKeyOnly, true}},
      {"FARec", {"FICHAATENDIMENTO_RECEITA", P, upWhereKeyOnly, true}},
      {"FAPre", {"FICHAATENDIMENTO_PRESCRICAO", P, upWhereKeyOnly, true}},
      {"MRec", {"RECEITA_MODELO", P, upWhereKeyOnly, true}},
      {"ItMRec", {"RECEITA_MODELO_ITEM", P, upWhereKeyOnly, true}},
      {"TipEnca", {"TIPOENCA", P, upWhereKeyOnly, true}},
      {"EncSta", {"ENCA_STATUS", S, upWhereKeyOnly, true}},
      {"ExaRes", {"EXAMES_REALIZADOS_RESULTADOS", P, upWhereKeyOnly, true}},
      {"ProfEsp", {"UNIDADE_PROF_ESPEC", P, upWhereKeyOnly, true}},
      {"ProDente", {"PROCEDFICHA", P, upWhereKeyOnly, false}},
      {"ProSext", {"PROCEDFICHA", P, upWhereKeyOnly, false}},
      {"ProArca", {"PROCEDFICHA", P, upWhereKeyOnly, false}},
      {"ProBoca", {"PROCEDFICHA", P, upWhereKeyOnly, false}},
      {"Oftalmo", {"FICHAATENDIMENTO_OFTALMO", P, upWhereKeyOnly, true}},
      {"Oculos", {"OCULOS", P, upWhereKeyOnly, true}},
      {"FicPDF", {"FICHAATENDIMENTO_PDF", P, upWhereKeyOnly, true}},
      {"Pais", {"NACIONALIDADE", P, upWhereKeyOnly, true}},
      {"GruServ", {"CADSERVICO_GRUPO", P, upWhereKeyOnly, true}},
      {"ModImp", {"RELATORIO", 0, upWhereAll, true}},
      {"SAMU", {"FICHAATENDIMENTO", poPropagateChanges, upWhereAll, true}},
      {"ProSAMU", {"PROCEDFICHA", 0, upWhereKeyOnly, true}},
      {"RecPDF", {"RECEITA_PDF", P, upWhereKeyOnly, true}},
      {"FAAte", {"FICHAATENDIMENTO_ATESTADO", P, upWhereKeyOnly, true}},
      {"AtePDF", {"ATESTADO_PDF", P, upWhereKeyOnly, true}},
      {"AteMod", {"ATESTADO_LIVRE_MODELO", P, upWhereKeyOnly, true}},
      {"APAC", {"FICHAATENDIMENTO_APAC", P, upWhereKeyOnly, true}},
      {"Posol", {"POSOLOGIA", P, upWhereKeyOnly, true}},
      {"OutMed", {"CADEST_OUTROS", N, upWhereKeyOnly, true}},
      {"TipVag", {"TIPO_VAGA", P, upWhereKeyOnly, true}},
      {"Enc", {"ENCAMINHAMENTO", P, upWhereKeyOnly, true}},
      {"EncBlob", {"ENCAMINHAMENTO_BLOB", P, upWhereKeyOnly, true}},
      {"ProEnc", {"ENCA_PROCED", P, upWhereKeyOnly, true}},
      {"EncHis", {"ENCA_HISTORICO", P, upWhereKeyOnly, true}},
      {"Vacina", {"CADVACINA", P, upWhereKeyOnly, true}},
      {"GruVac", {"CADVACINA_GRUPO", N, upWhereKeyOnly, true}},
      {"CampVac", {"VACINA_CAMPANHA", N, upWhereKeyOnly, true}},
      {"Vac", {"VACINA", P, upWhereKeyOnly, false}},
      {"AgeVac", {"VACINA", P, upWhereKeyOnly, false}},
      {"VacLote", {"CADVACINA_LOTE", P, upWhereKeyOnly, true}},
      {"PniLote", {"PNI_LOTE", P, upWhereKeyOnly, true}},
      {"VacMov", {"PNI_MOVIMENTO", P, upWhereKeyOnly, true}},
      {"ArqPrev", {"ARQUIVOS_PREVINE", P, upWhereKeyOnly, false}},
      {"AtvCol", {"COLETIVA", P, upWhereKeyOnly, true}},
      {"VisTer", {"VISITA_ESUS", P, upWhereKeyOnly, true}},
      {"ProdESUS", {"PRODUCAO_ESUS", P, upWhereKeyOnly, true}},
      {"ACPac", {"COLETIVA_PACIENTES", P, upWhereKeyOnly, false}},
      {"ACProf", {"COLETIVA_PROF", P, upWhereKeyOnly, false}},
      {"Veic", {"VEIC", N, upWhereKeyOnly, true}},
      {"Func", {"CADFUNC", P, upWhereKeyOnly, true}},
      {"TipTrans", {"AGENDATRANSP_TIPO", N, upWhereKeyOnly, true}},
      {"TipLan", {"VIAGEM_TIPOS_LANCTOS", N, upWhereKeyOnly, true}},
      {"EncTipVag", {"ENCA_TIPO_VAGA", S, upWhereKeyOnly, true}},
      {"EncCotUni", {"ENCA_COTAS_UNIDADE", N, upWhereKeyOnly, false}},
      {"EncCotVag", {"ENCA_COTAS_VAGA", N, upWhereKeyOnly, false}},
      {"VagUni", {"ENCA_VAGAS_UNIDADE", N, upWhereKeyOnly, false}},
      {"FicAco", {"FICHAACOMP", P, upWhereKeyOnly, true}},
      {"CIAPFic", {"CIAPFICHA", P, upWhereKeyOnly, true}},
      {"FAVac", {"FICHAATENDIMENTO_VACINA", P, upWhereKeyOnly, true}},
      {"FAEvo", {"FICHAATENDIMENTO_EVOLUCAO", P, upWhereKeyOnly, true}},
      {"FicSAMU", {"FICHAATENDIMENTO_SAMU", P, upWhereKeyOnly, true}},
      {"Campo", {"CAMPO_CUSTOMIZADO", P, upWhereKeyOnly, true}},
      {"Desenho", {"DESENHO_CAMPO_CUSTOMIZADO", P, upWhereKeyOnly, true}},
      {"FACus", {"FICHAATENDIMENTO_CUSTOMIZADO", P, upWhereKeyOnly, true}},
      {"AC", {"AUTO_CUSTO", P, upWhereKeyOnly, true}},
      {"ACIt", {"AUTO_CUSTO_ITEM", P, upWhereKeyOnly, false}},
      {"FAOri", {"FICHAATENDIMENTO_ORIENTACAO", P, upWhereKeyOnly, true}},
      {"OrientMod", {"ORIENTACAO_MODELO", P, upWhereKeyOnly, true}},
      {"ExaRea", {"EXAMES_REALIZADOS", P, upWhereKeyOnly, true}},
      {"Escola", {"CADESC", P, upWhereKeyOnly, true}},
      {"CarDen", {"ODONTOGRAMA_DENTE", P, upWhereKeyOnly, true}},
      {"Odontograma", {"ODONTOGRAMA", P, upWhereKeyOnly, true}},
      {"Dose", {"CADVACINA_DOSES", P, upWhereKeyOnly, false}},
      {"HdExa", {"EXA_HIPERDIA", P, upWhereKeyOnly, true}},
      {"HdMed", {"MED_HIPERDIA", P, upWhereKeyOnly, true}},
      {"Hiperdia", {"FICHAATENDIMENTO_HIPERDIA", P, upWhereKeyOnly, true}},
      {"MedHD", {"MED_FA_HIPERDIA", P, upWhereKeyOnly, true}},
      {"ExaHD", {"EXA_FA_HIPERDIA", P, upWhereKeyOnly, true}},
      {"Agravo", {"AGRAVO", P, upWhereKeyOnly, true}},
      {"ItAgravo", {"AGRAVO_ITENS", P, upWhereKeyOnly, false}},
      {"MEnc", {"ENCA_MODELO", P, upWhereKeyOnly, true}},
      {"ItMEnc", {"ENCA_MODELO_ITEM", P, upWhereKeyOnly, false}},
      {"PComum", {"ENCA_PROCED_COMUM", P, upWhereKeyOnly, false}},
      {"EncVag", {"ENCA_PROCED_VAGAS", P, upWhereKeyOnly, false}},
      {"EspQuest", {"ESPECIALIDADES_QUESTIONARIO", P, upWhereKeyOnly, false}},
      {"TipLay", {"TIPOENCA_LAYOUT", P, upWhereKeyOnly, true}},
      {"TipVig", {"VIG_TIPO", P, upWhereKeyOnly, true}},
      {"AgeTra", {"AGENDATRANSP", P, upWhereKeyOnly, true}},
      {"TraAco", {"TRANSACOMP", P, upWhereKeyOnly, false}},
      {"PonTrans", {"AGENDATRANSP_PONTO", P, upWhereKeyOnly, true}},
      {"Viagem", {"VIAGEM", P, upWhereKeyOnly, true}},
      {"ViaPas", {"VIAGEM_PASSAGEIROS", P, upWhereKeyOnly, false}},
      {"ViaLan", {"VIAGEM_LANCTOS", P, upWhereKeyOnly, false}},
      {"PasAco", {"VIAGEM_ACOMPANHANTES", P, upWhereKeyOnly, false}},
      {"AgeCon", {"AGENDA", P, upWhereKeyOnly, true}},
      {"AgeExa", {"AGENDASERV", P, upWhereKeyOnly, true}},
      {"AgeVag", {"AGENDA_VAGAS", P, upWhereKeyOnly, true}},
      {"ExVag", {"AGENDASERV_VAGAS", P, upWhereKeyOnly, true}},
      {"Esp", {"ESPERA", P, upWhereKeyOnly, true}},
      {"Feriado", {"FERIADO", P, upWhereKeyOnly, true}},
      {"FerExc", {"FERIADO_EXCESSAO", 0, upWhereAll, true}},
      {"Ausen", {"AUSENCIA_PROF", P, upWhereKeyOnly, true}},
      {"ExPrep", {"AGENDASERV_PREPARO", P, upWhereKeyOnly, true}},
  };
  return t;
}

}  // namespace

// Walks the components that the module really has instead of a list of names, so a provider added
// without a line in Tabela fails the lookup, and a line without a provider fails the count at the
// end.
TEST(DmVelantrio, EveryTripletHasItsOptionsItsTableAndOpensOnTheSchema) {
  test::Modulo m;
  auto c = m.Abre(2);
  // A session that has already ended could not run the checks, so its own end message is shown as
  // the reason.
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  // An ASSERT in here leaves the lambda at once, skipping the remaining triplets and the final
  // count; an EXPECT lets the loop go on and report the others.
  c->Run([&] {
    TdmVel& v = dmVel();
    // The connection belongs to this module, while the triplets are in the other one; both are
    // needed to compare them.
    Tdm& d = dm();
    // These two providers belong to the other module and are outside the loop. Against P,
    // dspGet_Foto lacks poAutoRefresh and dspGet_Data lacks poQuoteIdentifiers. They are flags, so
    // the order in which they are written does not matter.
    EXPECT_EQ(d.dspGet_Foto.Options, poIncFieldProps | poQuoteIdentifiers | poPropagateChanges | poAllowCommandText);
    EXPECT_EQ(d.dspGet_Data.Options, poIncFieldProps | poAutoRefresh | poPropagateChanges | poAllowCommandText);
    // Collects the names met, to find entries of Tabela that no provider answers for.
    std::set<std::string> vistos;
    for (TComponent* comp : v.Components()) {
      auto* dsp = dynamic_cast<TDataSetProvider*>(comp);
      // The null test has to come first, because components that are not providers give a null
      // pointer here. DataSetProvider1 does not follow the naming rule and is checked after the
      // loop.
      if (!dsp || dsp->Name() == "dspRet" || dsp->Name() == "DataSetProvider1") continue;
      ASSERT_TRUE(dsp->Name().starts_with("dsp")) << dsp->Name();
      // The rest of the name links the three parts: dspEspec gives "Espec", and from it come
      // sqlEspec and cdsEspec. The prefix check above makes the cut at 3 valid.
      const std::string base = dsp->Name().substr(3);
      auto it = Tabela().find(base);
      // Must stop here for an unknown provider, since the next line reads through the iterator.
      ASSERT_NE(it, Tabela().end()) << dsp->Name();
      const Esperado& e = it->second;
      vistos.insert(base);
      EXPECT_EQ(dsp->Options, e.opcoes) << base;
      EXPECT_EQ(dsp->UpdateMode, e.modo) << base;
      // The lines below reach through this pointer, so a missing dataset ends the run instead of
      // only being noted.
      ASSERT_NE(dsp->DataSet, nullptr) << base;
      // Compared in upper case, so a dataset whose name differs from its provider's only in letter
      // case still matches.
      EXPECT_EQ(UpperAscii(dsp->DataSet->Name()), UpperAscii("sql" + base)) << base;
      // Compares addresses: it has to be the very connection object of the other module, not
      // merely one with the same settings.
      EXPECT_EQ(dsp->DataSet->SQLConnection, &d.Conexao) << base;
      // An empty dataset that only fills the handler's parameter; the table name must not depend
      // on any row in it.
      TClientDataSet delta;
      // Starts empty, so a handler that leaves it untouched fails the comparison below.
      std::string tabela;
      // Calling an unassigned handler would raise an error of its own, so its presence is checked
      // first.
      ASSERT_TRUE(dsp->OnGetTableName) << base;
      dsp->OnGetTableName(*dsp, delta, tabela);
      EXPECT_EQ(tabela, e.tabela) << base;
      auto* cds = dynamic_cast<TClientDataSet*>(v.FindComponent("cds" + base));
      // Works both ways: it fails for a client dataset that is missing and for one that Tabela
      // does not expect.
      EXPECT_EQ(cds != nullptr, e.cds) << base;
      // Triplets without a client dataset, such as EspCons, end here: their links and table name
      // are checked, but nothing is opened through them.
      if (!cds) continue;
      EXPECT_EQ(cds->ProviderName, dsp->Name()) << base;
      // The table exists in the schema and the triplet reads it.
      cds->Close();
      // The condition is never true, so no row is read and the result does not depend on the data,
      // yet the server still has to find the table to prepare the query.
      const std::string sql = std::string("SELECT * FROM ") + e.tabela + " WHERE 1 = 0";
      // Providers without command text read their query's own text.
      if (dsp->Options & poAllowCommandText) cds->SetCommandText(sql);
      else dsp->DataSet->SetSQL(sql);
      // An exception counts as a failure of this triplet only, and the loop moves on to the next.
      EXPECT_NO_THROW(cds->Open()) << base;
      EXPECT_TRUE(cds->Active()) << base;
      cds->Close();
    }
    // Comparing sizes is enough: each name in the set was found in Tabela, so equal sizes mean
    // that the two hold the same names.
    EXPECT_EQ(vistos.size(), Tabela().size());
    ASSERT_NE(v.DataSetProvider1.DataSet, nullptr);
    // Shares its SQL dataset with dspProSext, which the loop has already tied to sqlProSext, so a
    // change to that query reaches both providers.
    EXPECT_EQ(v.DataSetProvider1.DataSet, &v.sqlProSext);
  });
}
