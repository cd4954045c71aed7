/*
 * Builds and runs the sheet on which one household, its dwelling and its members are edited, saved
 * and printed. The caller leaves the household key in hidden edits and a mode in Tag; the show
 * handler then opens or appends the row in the data module's cdsFamilia and copies the members
 * into cdsMembros. Exit handlers of the coded fields complete the row from catalogue records read
 * through the shared cdsGet_Data, which they close before showing a message or returning. Saving
 * checks and posts the row, then writes it together with the members; closing the form puts the
 * outcome in Tag and closes cdsFamilia.
 */
#include "esus/f_esus_cadastro_domiciliar.h"

#include <cstdio>

#include "data/u_estados_tela.h"
#include "data/u_funcoes_data.h"
#include "data/u_gera_id.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "esus/f_esus_cadastro_individual.h"
#include "esus/u_cadastro_domiciliar.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "frame/u_dm_lista.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_cadmun.h"
#include "model/u_classe_cadsocial.h"
#include "model/u_classe_domicilio.h"
#include "model/u_classe_regiao.h"
#include "model/u_classe_ruas.h"
#include "model/u_classe_tipologr.h"
#include "patients/households/u_membros_domicilio.h"
#include "patients/households/u_regras_domicilio.h"
#include "platform/core/errors.h"
#include "platform/core/settings.h"
#include "platform/core/variant.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/palette.h"
#include "platform/ui/session.h"
#include "reports/framework/u_mm_relatorio.h"

namespace vel {

TfrmESUS_Cadastro_Domiciliar& frmESUS_Cadastro_Domiciliar() { return SessionInstance<TfrmESUS_Cadastro_Domiciliar>(); }

namespace {

using namespace cadastro_domiciliar;

// The controls made from a table: an edit, a caption or a box of the household
// row, with its column (a caption names none).
enum class TTipoControle { Edit, Rotulo, Caixa };
// The views point at string literals, which live as long as the program, so the table can be
// constexpr; the constructor makes a std::string of Campo where a data field is set.
struct TControleDomicilio {
  TTipoControle Tipo;
  // Campo is empty for a Rotulo and Legenda is empty for an Edit; a Caixa fills both.
  std::string_view Nome, Campo, Legenda;
};
using enum TTipoControle;
// These controls have no member in the form: code reaches them by Nome through Find, and kLayout
// places them by the same name. A renamed entry must therefore change in kLayout, in the two name
// lists below and in the Find calls as well. Controls the code handles directly, such as
// dbcTP_IMOVEL or dbeFAMILIA, are members and are absent here.
constexpr TControleDomicilio kControles[] = {
    {Rotulo, "lblTP_IMOVEL", {}, "Tipo de Imóvel*"},
    {Rotulo, "lblFONE", {}, "Fone Residencial"},
    {Edit, "dbeFONE", "FONE", {}},
    {Rotulo, "lblFONE2", {}, "Fone Contato"},
    {Edit, "dbeFONE2", "FONE2", {}},
    {Rotulo, "lblCD_LOGRADOURO", {}, "Logradouro*"},
    {Edit, "dbeENDERECO", "ENDERECO", {}},
    {Rotulo, "lblNUMERO", {}, "Número*"},
    {Edit, "dbeNUMERO", "NUMERO", {}},
    {Rotulo, "lblCD_TIPOLOGR", {}, "Tipo de Logradouro*"},
    {Rotulo, "lblCD_BAIRRO", {}, "Bairro*"},
    {Edit, "dbeBAIRRO", "BAIRRO", {}},
    {Rotulo, "lblCOMPLEMENTO", {}, "Complemento"},
    {Edit, "dbeCOMPLEMENTO", "COMPLEMENTO", {}},
    {Rotulo, "lblREFERENCIA", {}, "Referência"},
    {Edit, "dbeREFERENCIA", "REFERENCIA", {}},
    {Rotulo, "lblMICROAREA", {}, "Microárea"},
    {Rotulo, "lblCEP", {}, "CEP*"},
    {Edit, "dbeCEP", "CEP", {}},
    {Rotulo, "lblCD_MUNICIPIO", {}, "Município*"},
    {Edit, "dbeMUNICIPIO", "MUNICIPIO", {}},
    {Edit, "dbeUF", "UF", {}},
    {Rotulo, "lblTP_LOCALIZACAO", {}, "Localização*"},
    {Rotulo, "lblTP_DOMICILIO", {}, "Tipo de Domicilio"},
    {Rotulo, "lblST_MORADIA", {}, "Situação de Moradia/Posse*"},
    {Rotulo, "lblTP_POSSE_TERRA", {}, "Condições de Posse e Uso da Terra (quando rural)"},
    {Rotulo, "lblQT_COMODOS", {}, "Cômodos"},
    {Edit, "dbeQT_COMODOS", "QT_COMODOS", {}},
    {Rotulo, "lblTP_CONSTRUCAO", {}, "Tipo de Construção (Material Predominante)"},
    {Rotulo, "lblTP_ACESSO", {}, "Tipo de Acesso"},
    {Rotulo, "lblTP_ENERGIA", {}, "Possui Energia Elétrica? "},
    {Rotulo, "lblTP_AGUA_ABASTECIMENTO", {}, "Abastecimento de Água"},
    {Rotulo, "lblTP_AGUA_TRATAMENTO", {}, "Tratamento de Água no Domicílio"},
    {Rotulo, "lblTP_ESCOAMENTO", {}, "Escoamento Sanitário"},
    {Rotulo, "lblTP_LIXO", {}, "Destino do Lixo"},
    {Caixa, "dbxFLG_GATO", "FLG_GATO", "Gato"},
    {Caixa, "dbxFLG_CACHORRO", "FLG_CACHORRO", "Cachorro"},
    {Caixa, "dbxFLG_PASSARO", "FLG_PASSARO", "Pássaro"},
    {Caixa, "dbxFLG_OUTRO_ANIMAL", "FLG_OUTRO_ANIMAL", "Outros"},
    {Rotulo, "lblQT_ANIMAIS", {}, "Quantidade"},
    {Edit, "dbeQT_ANIMAIS", "QT_ANIMAIS", {}},
    {Rotulo, "lblCD_DOMICILIO", {}, "Prontuário"},
    {Edit, "dbeCD_DOMICILIO", "CD_DOMICILIO", {}},
    {Rotulo, "lblCD_RESPONSAVEL", {}, "Responsável*"},
    {Edit, "dbePACIENTE", "PACIENTE", {}},
    {Edit, "dbeNCARTAO", "NCARTAO", {}},
    {Rotulo, "lblFLG_RENDA", {}, "Renda Familiar"},
    {Rotulo, "lblQT_HABITANTES", {}, "Nº Membros"},
    {Edit, "dbeQT_HABITANTES", "QT_HABITANTES", {}},
    {Rotulo, "lblMES_RESIDE", {}, "Res. Desde (Mês/Ano)"},
    {Edit, "dbeMES_RESIDE", "MES_RESIDE", {}},
    {Edit, "dbeANO_RESIDE", "ANO_RESIDE", {}},
    {Rotulo, "lblNM_INSTITUICAO", {}, "Nome da Instituição de Permanência"},
    {Edit, "dbeNM_INSTITUICAO", "NM_INSTITUICAO", {}},
    {Caixa, "dbxFLG_OUTROS_SAUDE", "FLG_OUTROS_SAUDE", "Existem outros profissionais de saúde vinculados à instituição"},
    {Rotulo, "lblRESPONSAVEL_NOME", {}, "Nome do Responsável Técnico pela Instituição"},
    {Edit, "dbeRESPONSAVEL_NOME", "RESPONSAVEL_NOME", {}},
    {Rotulo, "lblRESPONSAVEL_CNS", {}, "CNS"},
    {Edit, "dbeRESPONSAVEL_CNS", "RESPONSAVEL_CNS", {}},
    {Rotulo, "lblRESPONSAVEL_CARGO", {}, "Cargo"},
    {Edit, "dbeRESPONSAVEL_CARGO", "RESPONSAVEL_CARGO", {}},
    {Rotulo, "lblRESPONSAVEL_FONE", {}, "Fone Contato"},
    {Edit, "dbeRESPONSAVEL_FONE", "RESPONSAVEL_FONE", {}},
};
// The lists of tabs 2 and 3 are combo boxes made from the rules' lists.
constexpr const char* kMaiusculasDomicilio[] = {"dbeENDERECO",       "dbeCOMPLEMENTO",      "dbeREFERENCIA",
                                                "dbeNM_INSTITUICAO", "dbeRESPONSAVEL_NOME", "dbeRESPONSAVEL_CNS"};
// Their values are filled by code and not typed: BairroSaiu, MunicipioSaiu and LogradouroSaiu
// bring the names of places, ResponsavelSaiu the patient's data, ContaMembros the number of
// inhabitants. The constructor gives them Tag 1, the same mark their rows carry in kLayout.
constexpr const char* kSomenteLeitura[] = {"dbeBAIRRO",  "dbeMUNICIPIO",      "dbeUF",           "dbePACIENTE",
                                           "dbeNCARTAO", "dbeDATANASCIMENTO", "dbeQT_HABITANTES"};

// Rows find their control and their parent by name, so a control must exist before ApplyLayout
// runs. The four invisible edits are not for the user: they carry the household key from the
// caller into UniFormShow, and edFamilia also carries the family code back out.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmESUS_Cadastro_Domiciliar",
     .Height = 560,
     .Width = 900,
     .Caption = ".: Ficha de Cadastro Domiciliar e Territorial"},
    {.Name = "edSegmento", .Visible = false},
    {.Name = "edArea", .Visible = false},
    {.Name = "edMicroArea", .Visible = false},
    {.Name = "edFamilia", .Visible = false},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 42},
    {.Name = "btnImprimir", .Parent = "pnBotoes", .Bounds = {500, 7, 90, 28}, .ScreenMask = "Aguarde..."},
    {.Name = "btnLayout", .Parent = "pnBotoes", .Bounds = {594, 7, 90, 28}},
    {.Name = "btnSalvar", .Parent = "pnBotoes", .Bounds = {688, 7, 90, 28}, .ScreenMask = "Aguarde..."},
    {.Name = "btnCancelar", .Parent = "pnBotoes", .Bounds = {782, 7, 90, 28}},
    {.Name = "pgcCadastro", .Align = alClient},
    // 1 - Endereço/Local de Permanência
    {.Name = "lblTP_IMOVEL", .Parent = "tsEndereco", .Bounds = {10, 8, 300, 17}},
    {.Name = "dbcTP_IMOVEL", .Parent = "tsEndereco", .Bounds = {10, 26, 330, 24}},
    {.Name = "lblFONE", .Parent = "tsEndereco", .Bounds = {350, 8, 140, 17}},
    {.Name = "dbeFONE", .Parent = "tsEndereco", .Bounds = {350, 26, 140, 24}},
    {.Name = "lblFONE2", .Parent = "tsEndereco", .Bounds = {500, 8, 140, 17}},
    {.Name = "dbeFONE2", .Parent = "tsEndereco", .Bounds = {500, 26, 140, 24}},
    {.Name = "lblMICROAREA", .Parent = "tsEndereco", .Bounds = {650, 8, 70, 17}},
    {.Name = "dbeMICROAREA", .Parent = "tsEndereco", .Bounds = {650, 26, 60, 24}},
    {.Name = "lblFAMILIA", .Parent = "tsEndereco", .Bounds = {720, 8, 70, 17}},
    {.Name = "dbeFAMILIA", .Parent = "tsEndereco", .Bounds = {720, 26, 70, 24}},
    {.Name = "chTrocar", .Parent = "tsEndereco", .Bounds = {796, 28, 100, 20}},
    {.Name = "lblCD_LOGRADOURO", .Parent = "tsEndereco", .Bounds = {10, 56, 200, 17}},
    {.Name = "dbeCD_LOGRADOURO", .Parent = "tsEndereco", .Bounds = {10, 74, 90, 24}},
    {.Name = "btnBusca_Logradouro", .Parent = "tsEndereco", .Bounds = {102, 74, 26, 24}},
    {.Name = "dbeENDERECO", .Parent = "tsEndereco", .Bounds = {132, 74, 400, 24}},
    {.Name = "lblNUMERO", .Parent = "tsEndereco", .Bounds = {540, 56, 80, 17}},
    {.Name = "dbeNUMERO", .Parent = "tsEndereco", .Bounds = {540, 74, 80, 24}},
    {.Name = "lblCD_TIPOLOGR", .Parent = "tsEndereco", .Bounds = {630, 56, 200, 17}},
    {.Name = "dblCD_TIPOLOGR", .Parent = "tsEndereco", .Bounds = {630, 74, 200, 24}},
    {.Name = "lblCD_BAIRRO", .Parent = "tsEndereco", .Bounds = {10, 104, 200, 17}},
    {.Name = "dbeCD_BAIRRO", .Parent = "tsEndereco", .Bounds = {10, 122, 70, 24}},
    {.Name = "btnBusca_Bairro", .Parent = "tsEndereco", .Bounds = {82, 122, 26, 24}},
    {.Name = "dbeBAIRRO", .Parent = "tsEndereco", .Bounds = {112, 122, 300, 24}, .Tag = 1},
    {.Name = "lblCOMPLEMENTO", .Parent = "tsEndereco", .Bounds = {420, 104, 200, 17}},
    {.Name = "dbeCOMPLEMENTO", .Parent = "tsEndereco", .Bounds = {420, 122, 200, 24}},
    {.Name = "lblCEP", .Parent = "tsEndereco", .Bounds = {630, 104, 100, 17}},
    {.Name = "dbeCEP", .Parent = "tsEndereco", .Bounds = {630, 122, 100, 24}},
    {.Name = "lblREFERENCIA", .Parent = "tsEndereco", .Bounds = {10, 152, 300, 17}},
    {.Name = "dbeREFERENCIA", .Parent = "tsEndereco", .Bounds = {10, 170, 610, 24}},
    {.Name = "lblCD_MUNICIPIO", .Parent = "tsEndereco", .Bounds = {10, 200, 200, 17}},
    {.Name = "dbeCD_MUNICIPIO", .Parent = "tsEndereco", .Bounds = {10, 218, 80, 24}},
    {.Name = "btnBusca_Municipio", .Parent = "tsEndereco", .Bounds = {92, 218, 26, 24}},
    {.Name = "dbeMUNICIPIO", .Parent = "tsEndereco", .Bounds = {122, 218, 300, 24}, .Tag = 1},
    {.Name = "dbeUF", .Parent = "tsEndereco", .Bounds = {426, 218, 40, 24}, .Tag = 1},
    // 2 - Condições de Moradia
    {.Name = "lblTP_LOCALIZACAO", .Parent = "tsMoradia", .Bounds = {10, 8, 200, 17}},
    {.Name = "dbcTP_LOCALIZACAO", .Parent = "tsMoradia", .Bounds = {10, 26, 200, 24}},
    {.Name = "lblTP_DOMICILIO", .Parent = "tsMoradia", .Bounds = {220, 8, 200, 17}},
    {.Name = "dbcTP_DOMICILIO", .Parent = "tsMoradia", .Bounds = {220, 26, 200, 24}},
    {.Name = "lblST_MORADIA", .Parent = "tsMoradia", .Bounds = {430, 8, 220, 17}},
    {.Name = "dbcST_MORADIA", .Parent = "tsMoradia", .Bounds = {430, 26, 200, 24}},
    {.Name = "lblQT_COMODOS", .Parent = "tsMoradia", .Bounds = {640, 8, 100, 17}},
    {.Name = "dbeQT_COMODOS", .Parent = "tsMoradia", .Bounds = {640, 26, 80, 24}},
    {.Name = "lblTP_POSSE_TERRA", .Parent = "tsMoradia", .Bounds = {10, 56, 400, 17}},
    {.Name = "dbcTP_POSSE_TERRA", .Parent = "tsMoradia", .Bounds = {10, 74, 300, 24}},
    {.Name = "lblTP_CONSTRUCAO", .Parent = "tsMoradia", .Bounds = {430, 56, 400, 17}},
    {.Name = "dbcTP_CONSTRUCAO", .Parent = "tsMoradia", .Bounds = {430, 74, 300, 24}},
    {.Name = "lblTP_ACESSO", .Parent = "tsMoradia", .Bounds = {10, 104, 200, 17}},
    {.Name = "dbcTP_ACESSO", .Parent = "tsMoradia", .Bounds = {10, 122, 200, 24}},
    {.Name = "lblTP_ENERGIA", .Parent = "tsMoradia", .Bounds = {220, 104, 200, 17}},
    {.Name = "dbcTP_ENERGIA", .Parent = "tsMoradia", .Bounds = {220, 122, 120, 24}},
    {.Name = "lblTP_AGUA_ABASTECIMENTO", .Parent = "tsMoradia", .Bounds = {430, 104, 250, 17}},
    {.Name = "dbcTP_AGUA_ABASTECIMENTO", .Parent = "tsMoradia", .Bounds = {430, 122, 250, 24}},
    {.Name = "lblTP_AGUA_TRATAMENTO", .Parent = "tsMoradia", .Bounds = {10, 152, 250, 17}},
    {.Name = "dbcTP_AGUA_TRATAMENTO", .Parent = "tsMoradia", .Bounds = {10, 170, 250, 24}},
    {.Name = "lblTP_ESCOAMENTO", .Parent = "tsMoradia", .Bounds = {270, 152, 250, 17}},
    {.Name = "dbcTP_ESCOAMENTO", .Parent = "tsMoradia", .Bounds = {270, 170, 250, 24}},
    {.Name = "lblTP_LIXO", .Parent = "tsMoradia", .Bounds = {530, 152, 250, 17}},
    {.Name = "dbcTP_LIXO", .Parent = "tsMoradia", .Bounds = {530, 170, 250, 24}},
    // 3 - Animais/Família
    {.Name = "dbxFLG_GATO", .Parent = "tsAnimais", .Bounds = {10, 12, 100, 20}},
    {.Name = "dbxFLG_CACHORRO", .Parent = "tsAnimais", .Bounds = {120, 12, 100, 20}},
    {.Name = "dbxFLG_PASSARO", .Parent = "tsAnimais", .Bounds = {230, 12, 100, 20}},
    {.Name = "dbxFLG_OUTRO_ANIMAL", .Parent = "tsAnimais", .Bounds = {340, 12, 100, 20}},
    {.Name = "lblQT_ANIMAIS", .Parent = "tsAnimais", .Bounds = {450, 0, 100, 17}},
    {.Name = "dbeQT_ANIMAIS", .Parent = "tsAnimais", .Bounds = {450, 14, 80, 24}},
    {.Name = "lblCD_DOMICILIO", .Parent = "tsAnimais", .Bounds = {10, 48, 150, 17}},
    {.Name = "dbeCD_DOMICILIO", .Parent = "tsAnimais", .Bounds = {10, 66, 150, 24}},
    {.Name = "lblCD_RESPONSAVEL", .Parent = "tsAnimais", .Bounds = {10, 96, 200, 17}},
    {.Name = "dbeCD_RESPONSAVEL", .Parent = "tsAnimais", .Bounds = {10, 114, 90, 24}},
    {.Name = "btnBusca_Paciente", .Parent = "tsAnimais", .Bounds = {102, 114, 26, 24}},
    {.Name = "dbePACIENTE", .Parent = "tsAnimais", .Bounds = {132, 114, 360, 24}, .Tag = 1},
    {.Name = "dbeDATANASCIMENTO", .Parent = "tsAnimais", .Bounds = {496, 114, 100, 24}, .Tag = 1},
    {.Name = "dbeNCARTAO", .Parent = "tsAnimais", .Bounds = {600, 114, 150, 24}, .Tag = 1},
    {.Name = "lblFLG_RENDA", .Parent = "tsAnimais", .Bounds = {10, 144, 200, 17}},
    {.Name = "dbcFLG_RENDA", .Parent = "tsAnimais", .Bounds = {10, 162, 220, 24}},
    {.Name = "lblQT_HABITANTES", .Parent = "tsAnimais", .Bounds = {240, 144, 100, 17}},
    {.Name = "dbeQT_HABITANTES", .Parent = "tsAnimais", .Bounds = {240, 162, 80, 24}, .Tag = 1},
    {.Name = "lblMES_RESIDE", .Parent = "tsAnimais", .Bounds = {330, 144, 200, 17}},
    {.Name = "dbeMES_RESIDE", .Parent = "tsAnimais", .Bounds = {330, 162, 40, 24}},
    {.Name = "dbeANO_RESIDE", .Parent = "tsAnimais", .Bounds = {374, 162, 60, 24}},
    // 4 - Instituição
    {.Name = "lblNM_INSTITUICAO", .Parent = "tsInstituicao", .Bounds = {10, 8, 400, 17}},
    {.Name = "dbeNM_INSTITUICAO", .Parent = "tsInstituicao", .Bounds = {10, 26, 600, 24}},
    {.Name = "dbxFLG_OUTROS_SAUDE", .Parent = "tsInstituicao", .Bounds = {10, 58, 600, 20}},
    {.Name = "lblRESPONSAVEL_NOME", .Parent = "tsInstituicao", .Bounds = {10, 86, 400, 17}},
    {.Name = "dbeRESPONSAVEL_NOME", .Parent = "tsInstituicao", .Bounds = {10, 104, 600, 24}},
    {.Name = "lblRESPONSAVEL_CNS", .Parent = "tsInstituicao", .Bounds = {10, 134, 150, 17}},
    {.Name = "dbeRESPONSAVEL_CNS", .Parent = "tsInstituicao", .Bounds = {10, 152, 150, 24}},
    {.Name = "lblRESPONSAVEL_CARGO", .Parent = "tsInstituicao", .Bounds = {170, 134, 200, 17}},
    {.Name = "dbeRESPONSAVEL_CARGO", .Parent = "tsInstituicao", .Bounds = {170, 152, 250, 24}},
    {.Name = "lblRESPONSAVEL_FONE", .Parent = "tsInstituicao", .Bounds = {430, 134, 150, 17}},
    {.Name = "dbeRESPONSAVEL_FONE", .Parent = "tsInstituicao", .Bounds = {430, 152, 150, 24}},
    // 5 - Integrantes
    // The member buttons work while the sheet is open, which is always in edit state.
    {.Name = "sbInt_Incluir", .Parent = "tsMembros", .Bounds = {10, 8, 150, 26}, .Tag = 88},
    {.Name = "sbInt_Resp",
     .Parent = "tsMembros",
     .Bounds = {164, 8, 150, 26},
     .Hint = "Definir como Responsável",
     .Tag = 88},
    {.Name = "sbInt_Excluir", .Parent = "tsMembros", .Bounds = {318, 8, 150, 26}, .Tag = 88},
    {.Name = "dbgMembros", .Parent = "tsMembros", .Bounds = {10, 40, 860, 360}, .Tag = 88},
    {.Name = "lblDicaMembros", .Parent = "tsMembros", .Bounds = {10, 406, 860, 17}},
};

// NMATRICULA is hidden in the grid but still present in cdsMembros, where the double click, the
// choice of a responsible and the printing read it as the key of the member.
constexpr TColumnRow kColunasMembros[] = {
    {.Field = "NOME", .Title = "Nome", .Width = 380},
    {.Field = "ESUS_RESP_FAMILIA", .Title = "Resp.", .Width = 50},
    {.Field = "SEXO", .Title = "Sexo", .Width = 50},
    {.Field = "DATANASCIMENTO", .Title = "Nascimento", .Width = 100},
    {.Field = "NCARTAO", .Title = "CNS", .Width = 150},
    {.Field = "NMATRICULA", .Title = "Matrícula ", .Width = 70, .Visible = false},
};

// A query of the session's generic dataset copied into a dataset of the sheet.
void CopiaCadastroDomiciliar(TClientDataSet& destino, const std::string& sql, const TParams& params = {}) {
  // cdsGet_Data is shared by the whole session, so whatever it held is lost here. It is closed
  // first because the statement and its parameters are replaced, and closed again at the end
  // because destino then holds its own rows. Each name in params must be a parameter of the
  // statement.
  TUniClientDataSet& g = dm().cdsGet_Data;
  destino.Close();
  g.Close();
  g.SetCommandText(sql);
  for (const TParam& p : params) g.Params.ParamByName(p.Name).SetValue(p.Value);
  g.OpenSetDataTo(destino);
  g.Close();
}

// A catalogue row by its code through the generic query dataset, left open.
bool LeCatalogo(const std::string& sql, const char* param, const Variant& valor) {
  // The result says whether a row was found, and on success the dataset stands on the first one.
  // It stays open when nothing was found too, so callers close it on both paths, and they must
  // take what they need from it before the next query through the same dataset.
  TUniClientDataSet& g = dm().cdsGet_Data;
  g.Close();
  g.SetCommandText(sql);
  g.Params.ParamByName(param).SetValue(valor);
  g.Open();
  return !g.IsEmpty();
}

// The household key as four text parameters, used both for the members and for the household row.
// Text keeps leading zeros: family "0037" passed as a number would become 37 and no longer be the
// stored code.
TParams ChaveCadastroDomiciliar(const std::string& seg, const std::string& area, const std::string& micro,
                                const std::string& fam) {
  // The names are also the column names of the household row and must match the parameters in the
  // statements that receive them.
  TParams p;
  p.CreateParam("SEGMENTO").SetAsString(seg);
  p.CreateParam("AREA").SetAsString(area);
  p.CreateParam("MICROAREA").SetAsString(micro);
  p.CreateParam("FAMILIA").SetAsString(fam);
  return p;
}

}  // namespace

// The order matters: pages are attached and the table controls made first, since ApplyLayout and
// the Find calls look controls up by name. Data sources, fields and events follow. No household is
// read here; that waits for UniFormShow, when the caller has filled in the key.
TfrmESUS_Cadastro_Domiciliar::TfrmESUS_Cadastro_Domiciliar(TComponent* owner) : TForm(owner, "frmESUS_Cadastro_Domiciliar") {
  SetBorderStyle(bsDialog);
  for (TTabSheet* t : {&tsEndereco, &tsMoradia, &tsAnimais, &tsInstituicao, &tsMembros}) t->SetPageControl(&pgcCadastro);
  // Controles owns what is made here and in the loop over Listas, so these controls live as long
  // as the form. The pointers Find returns are borrowed and must not be deleted.
  for (const TControleDomicilio& c : kControles) {
    switch (c.Tipo) {
      case Edit: {
        auto e = std::make_unique<TDBEdit>(this, c.Nome);
        e->SetDataSource(&dsFamilia);
        e->SetDataField(std::string(c.Campo));
        Controles.push_back(std::move(e));
        break;
      }
      case Rotulo: Controles.push_back(std::make_unique<TLabel>(this, c.Nome, c.Legenda)); break;
      case Caixa: {
        auto x = std::make_unique<TDBCheckBox>(this, c.Nome, c.Legenda);
        x->SetDataSource(&dsFamilia);
        x->SetDataField(std::string(c.Campo));
        // The household row stores these answers as the letters "S" and "N", not as booleans.
        x->ValueChecked = "S";
        x->ValueUnchecked = "N";
        Controles.push_back(std::move(x));
        break;
      }
    }
  }
  // One combo box for each of the rules' lists, named by the list itself. It is made before the
  // layout is applied, and gets its data source and answers further down, after dsFamilia has its
  // dataset.
  for (const TListaESUS& l : Listas()) Controles.push_back(std::make_unique<TDBComboBox>(this, l.Nome));
  ApplyLayout(*this, kLayout);
  Tdm& d = dm();
  dsFamilia.SetDataSet(&d.cdsFamilia);
  dsTipoLogr.SetDataSet(&dmLista().cdsLisTipLogr);
  dsMembros.SetDataSet(&cdsMembros);
  LigaListaESUS(dbcTP_IMOVEL, dsFamilia, TiposImovel());
  for (const TListaESUS& l : Listas()) LigaListaESUS(*Find<TDBComboBox>(l.Nome), dsFamilia, l);
  // The exit handlers read the field in cdsFamilia, not the text of the edit, so these bindings
  // are what lets them see the code that was typed.
  for (auto [e, campo] : {std::pair{&dbeCD_LOGRADOURO, "CD_LOGRADOURO"},
                          {&dbeCD_BAIRRO, "CD_BAIRRO"},
                          {&dbeCD_MUNICIPIO, "CD_MUNICIPIO"},
                          {&dbeMICROAREA, "MICROAREA"},
                          {&dbeFAMILIA, "FAMILIA"},
                          {&dbeCD_RESPONSAVEL, "CD_RESPONSAVEL"},
                          {&dbeDATANASCIMENTO, "DATANASCIMENTO"}}) {
    e->SetDataSource(&dsFamilia);
    e->SetDataField(campo);
  }
  for (const char* n : kMaiusculasDomicilio) Find<TDBEdit>(n)->SetCharCase(ecUpperCase);
  for (const char* n : kSomenteLeitura) Find<TControl>(n)->Tag = 1;
  // The list shows TIPO but stores CD_TIPOLOGR in the household row. Its rows are loaded at each
  // show, and LogradouroSaiu may also set the same field from the street's record.
  dblCD_TIPOLOGR.SetDataSource(&dsFamilia);
  dblCD_TIPOLOGR.SetDataField("CD_TIPOLOGR");
  dblCD_TIPOLOGR.SetListSource(&dsTipoLogr);
  dblCD_TIPOLOGR.KeyField = "CD_TIPOLOGR";
  dblCD_TIPOLOGR.ListField = "TIPO";
  dbgMembros.SetDataSource(&dsMembros);
  dbgMembros.SetReadOnly(true);
  dbgMembros.SetOptions(dgTitles | dgRowSelect | dgColumnResize | dgRowLines);
  AddColumns(dbgMembros, kColunasMembros);
  // The mark for exclusion is tested first, so a member who is both excluded and responsible is
  // drawn red and not teal. The colours come from the current row of cdsMembros.
  dbgMembros.OnDrawColumnCell = [this](TDBGrid&, int, TColumn&, TCellAttribs& a) {
    if (TextoCampo(cdsMembros, "EXCLUIR") == "S") {
      a.Color = clRed;
      a.FontColor = clWhite;
    } else if (TextoCampo(cdsMembros, "ESUS_RESP_FAMILIA") == "S") {
      a.Color = clTeal;
      a.FontColor = clWhite;
    }
  };
  // The keys repeat the buttons: Insert adds a member, F4 (three codes after F1) toggles the
  // responsible, Delete toggles the exclusion. Delete needs a row to act on, so on an empty list
  // the key is passed on as if unhandled.
  dbgMembros.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Insert) sbInt_IncluirClick();
    else if (Key == vk::F1 + 3) sbInt_RespClick();
    else if (Key == vk::Delete && cdsMembros.Active() && !cdsMembros.IsEmpty()) sbInt_ExcluirClick();
    else return;
    // A zero key tells the grid that the key has been used; the final else returns before this, so
    // other keys keep their usual effect.
    Key = 0;
  };
  dbgMembros.OnDblClick = [this](TComponent&) { dbgMembrosDblClick(); };
  ppDomicilio.SetDataSet(cdsImp);
  repDomicilio.AddPipeline(ppDomicilio);
  repDomicilio.AddPipeline(ppIntegrantes);
  // This is the layout used by btnImprimirClick when no standard layout loads under its key. The
  // name given to the template comes from the settings, with a fixed fallback.
  repDomicilio.SetTemplateOriginal(
      TemplateCadastroDomiciliar(Settings::Process().Get("Relatorios", "NomeFabricante", "Velantrio")));

  // A lambda is used because btnSalvarClick takes an optional pointer and returns a bool; a click
  // has no use for either.
  btnSalvar.OnClick = [this](TComponent&) { btnSalvarClick(); };
  btnCancelar.OnClick = Handler(this, &TfrmESUS_Cadastro_Domiciliar::btnCancelarClick);
  btnImprimir.OnClick = Handler(this, &TfrmESUS_Cadastro_Domiciliar::btnImprimirClick);
  btnLayout.OnClick = Handler(this, &TfrmESUS_Cadastro_Domiciliar::btnLayoutClick);
  sbInt_Incluir.OnClick = Handler(this, &TfrmESUS_Cadastro_Domiciliar::sbInt_IncluirClick);
  sbInt_Resp.OnClick = Handler(this, &TfrmESUS_Cadastro_Domiciliar::sbInt_RespClick);
  sbInt_Excluir.OnClick = Handler(this, &TfrmESUS_Cadastro_Domiciliar::sbInt_ExcluirClick);
  dbcTP_IMOVEL.OnChange = [this](TComponent&) { TipoMudou(); };
  Find<TDBComboBox>("dbcTP_LOCALIZACAO")->OnChange = [this](TComponent&) { LocalizacaoMudou(); };
  dbeCD_LOGRADOURO.OnExit = [this](TComponent&) { LogradouroSaiu(); };
  dbeCD_BAIRRO.OnExit = [this](TComponent&) { BairroSaiu(); };
  dbeCD_MUNICIPIO.OnExit = [this](TComponent&) { MunicipioSaiu(); };
  dbeMICROAREA.OnExit = [this](TComponent&) { MicroAreaSaiu(); };
  dbeFAMILIA.OnExit = [this](TComponent&) { FamiliaSaiu(); };
  dbeCD_RESPONSAVEL.OnExit = [this](TComponent&) { ResponsavelSaiu(); };
  // For a household that already exists the family code is locked unless the form came with Tag 1.
  // Ticking the box removes the box and opens only the family code for typing; the micro-area
  // stays as UniFormShow left it.
  chTrocar.OnClick = [this](TComponent&) {
    chTrocar.SetVisible(false);
    dbeFAMILIA.SetEnabled(true);
    dbeFAMILIA.SetReadOnly(false);
    dbeFAMILIA.SetColor(clWhite);
  };
  // A cancelled search or an empty code leaves the field as it was. LogradouroSaiu is called
  // directly at the end because assigning a field from code does not raise the edit's OnExit, and
  // without it the address would not follow the chosen street.
  btnBusca_Logradouro.OnClick = [this](TComponent&) {
    TClientDataSet& f = dm().cdsFamilia;
    dbeCD_LOGRADOURO.SetFocus();
    TResultadoTela r = AbreTela(TPedidoTela{"", "frmPesq_Logradouro", 0}, "Pesquisa de Logradouros");
    if (r.ModalResult == 1 && !r.Valor("CD_LOGRADOURO").IsNull() && f.Active()) {
      if (!EmEdicao(f)) f.Edit();
      f.FieldByName("CD_LOGRADOURO").SetValue(r.Valor("CD_LOGRADOURO"));
    }
    LogradouroSaiu();
  };
  // Unlike the street search, this one does not call its exit method. It puts the focus on the
  // code first, so the district's name is filled in by BairroSaiu when the user leaves that edit.
  btnBusca_Bairro.OnClick = [this](TComponent&) {
    TClientDataSet& f = dm().cdsFamilia;
    dbeCD_BAIRRO.SetFocus();
    TResultadoTela r = AbreTela(TPedidoTela{"", "frmPesq_Bairro", 0}, "Pesquisa de Bairros");
    if (r.ModalResult == 1 && !r.Valor("CD_BAIRRO").IsNull() && f.Active()) {
      if (!EmEdicao(f)) f.Edit();
      f.FieldByName("CD_BAIRRO").SetValue(r.Valor("CD_BAIRRO"));
    }
  };
  // The search receives the field itself, so no result is copied here; the closed dataset is ruled
  // out first because FieldByName needs an open one.
  btnBusca_Municipio.OnClick = [this](TComponent&) {
    TClientDataSet& f = dm().cdsFamilia;
    if (!f.Active()) return;
    dbeCD_MUNICIPIO.SetFocus();
    PesquisaCampoNovo("Município", "CADMUN", "CD_MUNICIPIO", "MUNICIPIO, UF", f.FieldByName("CD_MUNICIPIO"),
                      "frmMunicipios");
  };
  // Leaving this search without choosing a patient clears the responsible, whereas the street and
  // district searches keep the old code. ResponsavelSaiu then either loads the new patient or, on
  // an empty code, clears the name, birth date and card number shown.
  btnBusca_Paciente.OnClick = [this](TComponent&) {
    TClientDataSet& f = dm().cdsFamilia;
    if (!EmEdicao(f)) return;
    dbeCD_RESPONSAVEL.SetFocus();
    TResultadoTela r = AbreTela(TPedidoTela{"", "frmPesq_Paciente", 0}, "Pesquisa de Pacientes");
    if (r.ModalResult == 1 && !r.Valor("NMATRICULA").IsNull())
      f.FieldByName("CD_RESPONSAVEL").SetValue(r.Valor("NMATRICULA"));
    else f.FieldByName("CD_RESPONSAVEL").Clear();
    ResponsavelSaiu();
  };
  // Puts the focus on the first control of the first three pages. The institution and member pages
  // are left without a focus of their own.
  pgcCadastro.OnChange = [this](TComponent&) {
    TTabSheet* aba = pgcCadastro.ActivePage();
    if (aba == &tsEndereco) dbcTP_IMOVEL.SetFocus();
    else if (aba == &tsMoradia) Find<TControl>("dbcTP_LOCALIZACAO")->SetFocus();
    else if (aba == &tsAnimais) Find<TControl>("dbxFLG_GATO")->SetFocus();
  };
  OnShow = [this](TForm&) { UniFormShow(); };
  // Tag changes its meaning here: it came in as the mode and goes out as the result, 0 for a save
  // that was not followed by a cancel and 1 otherwise, including a window closed without saving.
  // cdsFamilia belongs to the data module and would outlive the form, so it is closed by hand.
  OnClose = [this](TForm&, TCloseAction& a) {
    Tag = salvou_ && !cancelou_ ? 0 : 1;
    dm().cdsFamilia.Close();
    a = caFree;
  };
}

TfrmESUS_Cadastro_Domiciliar::~TfrmESUS_Cadastro_Domiciliar() = default;

// The row stores the answer's text, such as "Domicílio", and not a number. The index comes from
// looking that text up in TiposImovel, so a changed wording in that list would no longer match
// rows already stored.
int TfrmESUS_Cadastro_Domiciliar::Tipo() const {
  return IndiceResposta(TiposImovel(), TextoCampo(dm().cdsFamilia, "TP_IMOVEL"));
}

// Prepares the sheet at each show. A blank family in the hidden edits means a new household; a
// filled one is looked up by the full key, and if no row comes back the sheet is also treated as
// new and given a new code.
void TfrmESUS_Cadastro_Domiciliar::UniFormShow() {
  Tdm& d = dm();
  TClientDataSet& f = d.cdsFamilia;
  // The outcome flags and the save button's mode are reset before anything is loaded, because
  // OnClose and btnSalvarClick decide by them.
  salvou_ = cancelou_ = false;
  btnSalvar.Tag = 0;
  // Tag 1 lets the user type the micro-area and the family code. It is kept in a local here
  // because further down only this choice decides which of the two edits is enabled.
  const bool digita = Tag == 1;
  ConfiguraFormulario(*this, {}, false);
  CopiaCadastroDomiciliar(dmLista().cdsLisTipLogr, TTipologr.Get_SQL(0));
  const std::string seg = Trim(edSegmento.Text()), area = Trim(edArea.Text()), micro = Trim(edMicroArea.Text()),
                    fam = Trim(edFamilia.Text());
  // A new household starts with no members: no patient carries the family "XXXX".
  CopiaCadastroDomiciliar(cdsMembros, TCadsocial.Get_SQL(16),
                          ChaveCadastroDomiciliar(seg, area, micro, fam.empty() ? "XXXX" : fam));
  f.Close();
  // Statement 1 takes no parameters and serves the new household; statement 2 takes the four key
  // parts, which are bound only in that case.
  f.SetCommandText(TDomicilio.Get_SQL(fam.empty() ? 1 : 2));
  if (!fam.empty())
    for (const TParam& p : ChaveCadastroDomiciliar(seg, area, micro, fam)) f.Params.ParamByName(p.Name).SetValue(p.Value);
  f.Open();
  if (f.IsEmpty()) {
    f.Append();
    chTrocar.SetVisible(false);
    // The municipality and postal code known to the session are only a proposal, written when they
    // are not empty; a street chosen later replaces them with its own.
    if (!vMunicipio.empty()) f.FieldByName("CD_MUNICIPIO").SetAsString(vMunicipio);
    if (!vCEP.empty()) f.FieldByName("CEP").SetAsString(vCEP);
    f.FieldByName("SEGMENTO").SetAsString(seg);
    f.FieldByName("AREA").SetAsString(area);
    f.FieldByName("MICROAREA").SetAsString(micro);
    f.FieldByName("TP_IMOVEL").SetAsString("Domicílio");
    f.FieldByName("TP_POSSE_TERRA").SetAsString("Não se aplica");
    // Family codes are numbered per micro-area.
    char codigo[8];
    // The number is padded to four digits, so 37 gives "0037", the same width FamiliaSaiu uses. It
    // goes to edFamilia as well as to the row, so the hidden key and the record agree from the
    // start.
    std::snprintf(codigo, sizeof codigo, "%04d", GeraID(ContadorFamilia(seg, area, micro)));
    edFamilia.SetText(codigo);
    f.FieldByName("FAMILIA").SetAsString(codigo);
  } else {
    f.Edit();
    chTrocar.SetVisible(true);
    // A responsible who no longer exists is dropped.
    if (f.FieldByName("NMATRICULA").IsNull()) f.FieldByName("CD_RESPONSAVEL").Clear();
  }
  // Existing rows may lack these answers, so the defaults are set outside the branch for new ones.
  // They must be in place before TipoMudou and LocalizacaoMudou below, which read the type and the
  // location to show pages and lock the land tenure list.
  if (TextoCampo(f, "TP_IMOVEL").empty()) f.FieldByName("TP_IMOVEL").SetAsString("Domicílio");
  if (TextoCampo(f, "TP_LOCALIZACAO").empty()) f.FieldByName("TP_LOCALIZACAO").SetAsString("83");
  if (TextoCampo(f, "TP_POSSE_TERRA").empty()) f.FieldByName("TP_POSSE_TERRA").SetAsString("Não se aplica");
  ContaMembros();
  ModoEdicao(*this);
  // Set after ModoEdicao so that the mode chosen by the caller has the last word over the general
  // edit state.
  dbeMICROAREA.SetEnabled(digita);
  dbeFAMILIA.SetEnabled(digita);
  dbeFAMILIA.SetColor(digita ? clWhite : TColor(14408667));
  btnImprimir.SetEnabled(true);
  btnLayout.SetEnabled(true);
  TipoMudou();
  LocalizacaoMudou();
  pgcCadastro.SetActivePage(&tsEndereco);
  dbcTP_IMOVEL.SetFocus();
}

// The type of property decides which pages apply; only the address page is shown for every type.
// The visibility of tsMoradia is more than looks, since btnSalvarClick passes it to the check of
// the row.
void TfrmESUS_Cadastro_Domiciliar::TipoMudou() {
  const TAbas abas = AbasDoTipo(Tipo());
  tsMoradia.SetTabVisible(abas.Moradia);
  tsAnimais.SetTabVisible(abas.Animais);
  tsMembros.SetTabVisible(abas.Membros);
  tsInstituicao.SetTabVisible(abas.Instituicao);
  lblFAMILIA.SetCaption(std::string(abas.RotuloFamilia));
}

// With location "83" the land tenure does not apply: the field is forced to "Não se aplica" and
// its list disabled. For example, changing to "83" after choosing a tenure overwrites that choice,
// and changing back only enables the list again without restoring it.
void TfrmESUS_Cadastro_Domiciliar::LocalizacaoMudou() {
  TClientDataSet& f = dm().cdsFamilia;
  TDBComboBox& posse = *Find<TDBComboBox>("dbcTP_POSSE_TERRA");
  const bool urbana = TextoCampo(f, "TP_LOCALIZACAO") == "83";
  // A field can be assigned only while the row is being edited or inserted, hence the test.
  if (urbana && EmEdicao(f)) f.FieldByName("TP_POSSE_TERRA").SetAsString("Não se aplica");
  posse.SetEnabled(!urbana);
}

// Completes the address from the street's code. An empty code changes nothing, text that is not a
// number fails without a query, and a valid code copies the street's details into the household
// row.
void TfrmESUS_Cadastro_Domiciliar::LogradouroSaiu() {
  TClientDataSet& f = dm().cdsFamilia;
  const std::string codigo = TextoCampo(f, "CD_LOGRADOURO");
  if (codigo.empty()) return;
  int64_t n = 0;
  const bool achou = TryStrToInt64(codigo, n) && LeCatalogo(TRuas.Get_SQL(2), "CD_LOGRADOURO", Variant(n));
  TUniClientDataSet& g = dm().cdsGet_Data;
  if (!achou) {
    g.Close();
    Mensagem("Código de Logradouro Inválido!", 0);
    // The button's handler ends by calling this method again, so the code chosen there passes
    // through the same lookup before any address is written.
    btnBusca_Logradouro.OnClick(btnBusca_Logradouro);
    return;
  }
  if (!EmEdicao(f)) f.Edit();
  // Columns the statement does not return and null values are skipped, so a street without a
  // postal code, for instance, does not wipe the one already on the sheet.
  auto copia = [&](const char* origem, const char* destino) {
    if (TField* c = g.FindField(origem); c && !c->IsNull()) f.FieldByName(destino).SetValue(c->Value());
  };
  copia("NOME", "ENDERECO");
  for (const char* c : {"CD_BAIRRO", "BAIRRO", "CEP", "CD_MUNICIPIO", "MUNICIPIO", "UF", "CD_TIPOLOGR"}) copia(c, c);
  g.Close();
  // An eight-character code is a postal code.
  if (codigo.size() == 8) f.FieldByName("CEP").SetAsString(codigo.substr(0, 5) + "-" + codigo.substr(5));
}

// PadronizaChave may give no key at all; the && then skips the query and the code is reported as
// invalid. Otherwise the standardised key is what is searched and stored, not the text as typed.
void TfrmESUS_Cadastro_Domiciliar::BairroSaiu() {
  TClientDataSet& f = dm().cdsFamilia;
  const std::string t = TextoCampo(f, "CD_BAIRRO");
  if (t.empty()) return;
  const std::optional<std::string> codigo = PadronizaChave(t, 5, false);
  const bool achou = codigo && LeCatalogo(TRegiao.Get_SQL(2), "CD_BAIRRO", Variant(*codigo));
  TUniClientDataSet& g = dm().cdsGet_Data;
  if (!achou) {
    g.Close();
    Mensagem("Código de bairro inválido!", 0);
    btnBusca_Bairro.OnClick(btnBusca_Bairro);
    return;
  }
  // The name is taken into a local so that the shared dataset can be closed before the household
  // row is touched.
  const Variant descricao = g.FieldByName("DESCRICAO").Value();
  g.Close();
  if (!EmEdicao(f)) f.Edit();
  // The code is written back only when standardising changed it, which avoids a needless change of
  // the field.
  if (TextoCampo(f, "CD_BAIRRO") != *codigo) f.FieldByName("CD_BAIRRO").SetAsString(*codigo);
  f.FieldByName("BAIRRO").SetValue(descricao);
}

// The municipality's code is searched as it stands, without standardising. On success the name and
// the state are both replaced; on failure they keep their old values while the search opens.
void TfrmESUS_Cadastro_Domiciliar::MunicipioSaiu() {
  TClientDataSet& f = dm().cdsFamilia;
  const std::string codigo = TextoCampo(f, "CD_MUNICIPIO");
  if (codigo.empty()) return;
  TUniClientDataSet& g = dm().cdsGet_Data;
  if (!LeCatalogo(TCadmun.Get_SQL(2), "CD_MUNICIPIO", Variant(codigo))) {
    g.Close();
    Mensagem("Código de município inválido!", 0);
    btnBusca_Municipio.OnClick(btnBusca_Municipio);
    return;
  }
  const Variant municipio = g.FieldByName("MUNICIPIO").Value(), uf = g.FieldByName("UF").Value();
  g.Close();
  if (!EmEdicao(f)) f.Edit();
  f.FieldByName("MUNICIPIO").SetValue(municipio);
  f.FieldByName("UF").SetValue(uf);
}

// Acts only while the row is in edit state. A code that cannot be brought to two characters is
// cleared and the focus returned; btnSalvarClick can later propose the caller's micro-area when
// the check finds none.
void TfrmESUS_Cadastro_Domiciliar::MicroAreaSaiu() {
  TClientDataSet& f = dm().cdsFamilia;
  const std::string t = TextoCampo(f, "MICROAREA");
  if (t.empty() || !EmEdicao(f)) return;
  const std::optional<std::string> m = PadronizaChave(t, 2, false);
  if (!m) {
    Mensagem("Código inválido", 2);
    f.FieldByName("MICROAREA").Clear();
    dbeMICROAREA.SetFocus();
    return;
  }
  if (*m != t) f.FieldByName("MICROAREA").SetAsString(*m);
}

// A family code that cannot be standardised becomes "0000" without a message, unlike the
// micro-area, where the user is warned and the field cleared.
void TfrmESUS_Cadastro_Domiciliar::FamiliaSaiu() {
  TClientDataSet& f = dm().cdsFamilia;
  const std::string t = TextoCampo(f, "FAMILIA");
  if (t.empty() || !EmEdicao(f)) return;
  // Text that is not a number counts as 0.
  const std::string codigo = PadronizaChave(t, 4, false).value_or("0000");
  if (codigo != t) f.FieldByName("FAMILIA").SetAsString(codigo);
}

// Checks the responsible's code, shows his data and makes him the one responsible in the member
// list. Every refusal clears the code together with the data shown, so no name stays beside a code
// that was rejected. An empty code clears only the data and leaves the member list alone.
void TfrmESUS_Cadastro_Domiciliar::ResponsavelSaiu() {
  TClientDataSet& f = dm().cdsFamilia;
  if (!f.Active()) return;
  const std::string codigo = TextoCampo(f, "CD_RESPONSAVEL");
  auto limpa = [&] {
    for (const char* c : {"PACIENTE", "DATANASCIMENTO", "NCARTAO"}) f.FieldByName(c).Clear();
  };
  if (codigo.empty()) {
    if (EmEdicao(f)) limpa();
    return;
  }
  int64_t n = 0;
  TUniClientDataSet& g = dm().cdsGet_Data;
  const bool achou = TryStrToInt64(codigo, n) && LeCatalogo(TCadsocial.Get_SQL(2), "NMATRICULA", Variant(n));
  if (!EmEdicao(f)) f.Edit();
  if (!achou) {
    g.Close();
    Mensagem("Paciente não encontrado!", 2);
    f.FieldByName("CD_RESPONSAVEL").Clear();
    limpa();
    return;
  }
  // Either document is enough: a patient with a CPF and no CNS is accepted, and only one who lacks
  // both is refused.
  if (TextoCampo(g, "NCARTAO").empty() && TextoCampo(g, "CPF").empty()) {
    g.Close();
    Mensagem("Para ser responsável pela família, o paciente precisa de um CNS ou CPF cadastrado!", 2);
    f.FieldByName("CD_RESPONSAVEL").Clear();
    limpa();
    return;
  }
  f.FieldByName("PACIENTE").SetValue(g.FieldByName("NOME").Value());
  f.FieldByName("DATANASCIMENTO").SetValue(g.FieldByName("DATANASCIMENTO").Value());
  f.FieldByName("NCARTAO").SetValue(g.FieldByName("NCARTAO").Value());
  // He joins the list as its responsible, every other member not.
  membros_domicilio::Acrescenta(cdsMembros, g);
  g.Close();
  // The cast lets the key be compared as an int with the NMATRICULA of each member.
  const Variant nmat(static_cast<int>(n));
  cdsMembros.DisableControls();
  // The current patient gets "S" and the others "N". Rows that already hold the right flag are
  // skipped, so only real changes are posted. The grid is detached during the walk and the cursor
  // ends on the first member.
  for (cdsMembros.First(); !cdsMembros.Eof(); cdsMembros.Next()) {
    const std::string flag = cdsMembros.FieldByName("NMATRICULA").Value() == nmat ? "S" : "N";
    if (TextoCampo(cdsMembros, "ESUS_RESP_FAMILIA") == flag) continue;
    cdsMembros.Edit();
    cdsMembros.FieldByName("ESUS_RESP_FAMILIA").SetAsString(flag);
    cdsMembros.Post();
  }
  cdsMembros.First();
  cdsMembros.EnableControls();
  ContaMembros();
  const TField& nasc = f.FieldByName("DATANASCIMENTO");
  if (!nasc.IsNull()) {
    const int idade = CalculaIdade(DateToStr(Date()), DateToStr(nasc.AsDateTime()));
    // Only a warning: the responsible has been accepted by now. Ages 0 and 100 pass in silence,
    // while -1 (a birth date in the future) and 101 bring the message.
    if (idade < 0 || idade > 100)
      Mensagem("Verifique a data de nascimento do paciente! Idade: " + std::to_string(idade) + " anos", 2);
  }
}

// Keeps QT_HABITANTES equal to the count of the member list. It writes only in edit state and only
// when the number differs, so methods that change the list can call it freely.
void TfrmESUS_Cadastro_Domiciliar::ContaMembros() {
  TClientDataSet& f = dm().cdsFamilia;
  const int qtd = membros_domicilio::Conta(cdsMembros);
  if (EmEdicao(f) && f.FieldByName("QT_HABITANTES").AsInteger() != qtd) f.FieldByName("QT_HABITANTES").SetAsInteger(qtd);
}

// Adds a patient found through the search. He is refused if he is registered as floating or
// already tied to another area or micro-area; blank values in his record count as not tied and are
// accepted.
void TfrmESUS_Cadastro_Domiciliar::sbInt_IncluirClick() {
  Tdm& d = dm();
  int64_t usuario = 0;
  TryStrToInt64(Trim(uMM().US_CODIGO), usuario);
  const int u = static_cast<int>(usuario);
  TPedidoTela p{"", "frmPesq_Paciente", 0};
  // The search screen's own buttons are enabled by the current user's rights, so that opening it
  // from here does not give more than those rights allow.
  p.Com("btnNovo.Enabled", Variant(d.VerificaPermissaoBotao("Cad_Pacientes", u, "INC")));
  p.Com("btnNovoFlutuante.Enabled", Variant(d.VerificaPermissaoBotao("Cad_Pacientes_Flutuante", u, "INC")));
  p.Com("btnFichaCadastral.Enabled", Variant(d.VerificaPermissaoBotao("Cad_Pacientes", u, "ALT")));
  p.Com("btnTrocarProntuario.Enabled", Variant(d.VerificaPermissaoBotao("Cad_Troca_Prontuario", u, "VIS")));
  TResultadoTela r = AbreTela(std::move(p), "Pesquisa de Pacientes");
  if (r.ModalResult != 1 || r.Valor("NMATRICULA").IsNull()) return;
  TUniClientDataSet& g = d.cdsGet_Data;
  if (!LeCatalogo(TCadsocial.Get_SQL(2), "NMATRICULA", r.Valor("NMATRICULA"))) {
    g.Close();
    return;
  }
  if (TextoCampo(g, "FLG_FLUTUANTE") == "T") {
    g.Close();
    Mensagem("Este paciente está cadastrado como flutuante!\r\rAntes incluí-lo será necessário remanejá-lo.", 0);
    return;
  }
  const std::string area = TextoCampo(g, "AREA"), micro = TextoCampo(g, "MICROAREA");
  // The comparison is with the key the caller passed in the hidden edits, not with the household
  // row. A patient in area "001", micro-area "02" is refused on a sheet for "001" and "03", while
  // one with an area alone passes if the area matches.
  if ((!area.empty() && area != Trim(edArea.Text())) || (!micro.empty() && micro != Trim(edMicroArea.Text()))) {
    g.Close();
    Mensagem(
        "Este paciente está vinculado à outra Microárea!\r\rAntes incluí-lo nesta, \rserá necessário excluí-lo da "
        "Microárea " +
            micro + ".",
        0);
    return;
  }
  // The row of the patient is read from cdsGet_Data, so that dataset is closed only after this
  // call.
  membros_domicilio::Acrescenta(cdsMembros, g);
  g.Close();
  ContaMembros();
}

void TfrmESUS_Cadastro_Domiciliar::sbInt_RespClick() {
  membros_domicilio::AlternaResponsavel(cdsMembros);
  // The grid is redrawn because the row colours depend on the flag that has just changed.
  dbgMembros.Refresh();
}

void TfrmESUS_Cadastro_Domiciliar::sbInt_ExcluirClick() {
  // The member is marked or unmarked through EXCLUIR instead of vanishing from the list, so the
  // choice can be undone until the sheet is saved.
  membros_domicilio::AlternaExclusao(cdsMembros);
  ContaMembros();
  dbgMembros.Refresh();
}

// Opens the member's own sheet and afterwards reads his situation afresh from the database, since
// it may have been changed there.
void TfrmESUS_Cadastro_Domiciliar::dbgMembrosDblClick() {
  if (!cdsMembros.Active() || cdsMembros.IsEmpty()) return;
  const Variant nmat = cdsMembros.FieldByName("NMATRICULA").Value();
  AbreTela(TPedidoTela{"", "frmESUS_Cadastro_Individual", 0}.Com("NMATRICULA", nmat));
  TUniClientDataSet& g = dm().cdsGet_Data;
  g.Close();
  g.SetCommandText("SELECT ESUS_SITUACAO FROM CADSOCIAL WHERE NMATRICULA = :NMATRICULA");
  g.Params.ParamByName("NMATRICULA").SetValue(nmat);
  g.Open();
  const std::string situacao = g.IsEmpty() ? std::string() : TextoCampo(g, "ESUS_SITUACAO");
  g.Close();
  // A member who moved away or died leaves the list.
  if ((situacao == "M" || situacao == "O") && cdsMembros.Locate("NMATRICULA", nmat)) {
    cdsMembros.Delete();
    ContaMembros();
  }
}

// Pages are numbered from 1 as in their captions. A number outside 1 to 5 is brought to the
// nearest end: 3 gives tsAnimais, 0 gives tsEndereco, 9 gives tsMembros. The page is shown before
// its control gets the focus, and an unknown control name is ignored.
void TfrmESUS_Cadastro_Domiciliar::Mostra(int aba, const std::string& foco) {
  TTabSheet* abas[] = {&tsEndereco, &tsMoradia, &tsAnimais, &tsInstituicao, &tsMembros};
  pgcCadastro.SetActivePage(abas[std::clamp(aba, 1, 5) - 1]);
  if (auto* c = Find<TControl>(foco)) c->SetFocus();
}

// Runs the check, posts the row, asks about an unusually long member list and writes everything.
// The result is true only when the data was written. aborta may be null; if given, it takes the
// flag of a failed check and stays false for the other ways of not saving.
bool TfrmESUS_Cadastro_Domiciliar::btnSalvarClick(bool* aborta) {
  TClientDataSet& f = dm().cdsFamilia;
  if (aborta) *aborta = false;
  if (!f.Active()) return false;
  if (std::optional<TFalhaDomicilio> falha = VerificaDomicilio(f, Tipo(), tsMoradia.TabVisible())) {
    Mensagem(falha->Mensagem, 0);
    Mostra(falha->Aba, falha->Foco);
    // The match is on the exact wording of the rule's message, so rewording it in the rules would
    // silently end this proposal of the caller's micro-area.
    if (falha->Mensagem == "Informe a microárea do domicílio!" && EmEdicao(f))
      f.FieldByName("MICROAREA").SetAsString(Trim(edMicroArea.Text()));
    if (aborta) *aborta = falha->Aborta;
    return false;
  }
  if (EmEdicao(f)) {
    // Key parts still null are taken from the current member row; parts already filled on the
    // sheet are kept.
    if (!cdsMembros.IsEmpty())
      for (const char* c : {"SEGMENTO", "AREA", "MICROAREA", "FAMILIA"})
        if (f.FieldByName(c).IsNull()) f.FieldByName(c).SetValue(cdsMembros.FieldByName(c).Value());
    // Each save stamps today's date and blanks the sending date and hour, so a household sent
    // earlier no longer carries the marks of that sending.
    f.FieldByName("DT_ATUALIZACAO").SetAsDateTime(Date());
    f.FieldByName("ESUS_DT_ENVIO").Clear();
    f.FieldByName("ESUS_HR_ENVIO").Clear();
    f.Post();
  }
  // The question starts at exactly 20 rows; 19 are saved without asking. The row has already been
  // posted to the dataset by then, so a refusal puts it back in edit state to let the user go on
  // working.
  const int linhas = cdsMembros.RecordCount();
  if (linhas >= 20 &&
      MensagemConfirmacao("Você está prestes a atualizar o endereço desses " + std::to_string(linhas) +
                              " pacientes selecionados, e esse número de membros parece ANORMAL para uma família. "
                              "Confirma a atualização?",
                          mtConfirmation, mbYesNo) != mrYes) {
    f.Edit();
    return false;
  }
  // The household, its members and the marks of the households they left, in one
  // transaction: a failure leaves all as it was and the sheet open.
  bool gravou = false;
  try {
    gravou = membros_domicilio::Grava(f, cdsMembros, {.LimpaEnvio = true});
  } catch (const EAbort&) {
    // An EAbort ends the save without a message, by the usual convention for that exception; other
    // errors are shown to the user.
    gravou = false;
  } catch (const std::exception& e) {
    Mensagem(std::string("Não foi possível salvar o domicílio!\r\r") + e.what(), 1);
    gravou = false;
  }
  if (!gravou) {
    // The Post above ended the edit state, and without this the sheet would stay open but refuse
    // further changes.
    if (f.Active() && !EmEdicao(f)) f.Edit();
    return false;
  }
  salvou_ = true;
  // This must come before Close, because OnClose closes cdsFamilia and the code could no longer be
  // read from it.
  edFamilia.SetText(TextoCampo(f, "FAMILIA"));
  // Tag 0 is the ordinary save, which ends the sheet. With Tag 1, set for printing, the sheet
  // stays open and returns to editing.
  if (btnSalvar.Tag == 0) Close();
  else f.Edit();
  return true;
}

// The pending changes are dropped before the dataset is closed, and cancelou_ is set before Close
// because OnClose reads it to report the result.
void TfrmESUS_Cadastro_Domiciliar::btnCancelarClick() {
  TClientDataSet& f = dm().cdsFamilia;
  if (f.Active()) f.Cancel();
  f.Close();
  cancelou_ = true;
  Close();
}

// Saves first, so that the query for the report can find the data just typed, and with Tag 1 so
// that the sheet stays open. Only a failed check that asks to abort stops here with the message.
void TfrmESUS_Cadastro_Domiciliar::btnImprimirClick() {
  btnSalvar.Tag = 1;
  bool aborta = false;
  btnSalvarClick(&aborta);
  if (aborta) {
    Mensagem("Não há nada para imprimir!", 0);
    return;
  }
  try {
    // The member of the list's current row (the last after a save) with his household.
    if (!cdsMembros.Active() || cdsMembros.IsEmpty()) throw Exception("sem integrantes");
    TParams p;
    p.CreateParam("NMATRICULA").SetValue(cdsMembros.FieldByName("NMATRICULA").Value());
    CopiaCadastroDomiciliar(cdsImp, TCadsocial.Get_SQL(15), p);
    // The standard layout stored under "FICDOM" is preferred, and the built-in template set in the
    // constructor is loaded when there is none.
    if (!CarregaLayoutPadrao(repDomicilio, "FICDOM")) repDomicilio.CarregaTemplateOriginal();
    ImprimeRelatorio("ESUS_Cadastro_Domiciliar", repDomicilio);
  } catch (const EAbort&) {
    // EAbort is passed on so that a deliberate stop is not reported as having nothing to print.
    throw;
  } catch (const std::exception&) {
    Mensagem("Não há nada para imprimir!", 0);
  }
}

void TfrmESUS_Cadastro_Domiciliar::btnLayoutClick() {
  // The key must stay the same as in btnImprimirClick, or layouts kept through this screen would
  // not be the ones the printing looks for.
  AbreGerenciadorLayout(*this, "FICDOM", "Relatório de Cadastro Domiciliar e Territorial", repDomicilio, repDomicilio);
}

}  // namespace vel
