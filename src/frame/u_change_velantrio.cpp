/*
 * Runs the rules that follow a change in a field of a record, mostly by looking up the code just
 * entered and filling the fields that depend on it. Lookups are rows of a constant table, bound to
 * their rules by name at compile time: plain rules come from a macro, while the hand-written ones
 * add checks, defaults or calculations. Regra turns a rule's name into the function to attach to a
 * field. The rules share the session's scratch datasets, such as cdsGet_Data and cdsGet_Values, so
 * results are generally copied to locals and the dataset closed before fields are written, because
 * a write can start another rule that needs the same dataset.
 */
#include "frame/u_change_velantrio.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "data/u_corrige_texto.h"
#include "data/u_funcoes_data.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/u_uniclientdataset.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "model/u_classe_cadest.h"
#include "model/u_classe_cadsocial.h"
#include "model/u_classe_medico_proced.h"
#include "model/u_classe_requisicao.h"
#include "model/u_classe_tipoenca.h"
#include "model/u_classe_tu_serv_class.h"
#include "platform/db/clientdataset.h"
#include "platform/text/format.h"

namespace vel {

namespace {

// Table, key, columns read, receiving fields, message, key type ("I" a number), grid ("S").
constexpr TRegraLookup kRegrasChangeVelantrio[] = {
    {"CD_VACINA_DOSE_OnChange", "CADVACINA", "CD_VACINA", "DE_VACINA,QTD_DOSES", "DE_VACINA,QTD_DOSES",
     "Código da vacina não encontrado!", "I", "N"},
    {"NMATRICULA_OnChange", "CADSOCIAL", "NMATRICULA", "NOME,NOME,NOME,DATANASCIMENTO,SEXO,NCARTAO,ALERTA",
     "PACIENTE,NOME,NM_ACOMPANHANTE,DATANASCIMENTO,SEXO,NCARTAO,ALERTA", "Código do paciente não encontrado!", "S", "N"},
    {"CD_CADVACINA_GRUPO_OnChange", "CADVACINA_GRUPO", "CD_CADVACINA_GRUPO", "DE_CADVACINA_GRUPO", "DE_CADVACINA_GRUPO",
     "Código do grupo não encontrado!", "S", "N"},
    {"CD_CID_OnChange", "CID", "CD_CID", "DESCRICAO,DESCRICAO,DESCRICAO", "DESCRICAO,DE_CID_PRINC,DESC_CID1",
     "Código do CID não encontrado!", "S", "S"},
    {"CD_GRUPO_SERVICO_OnChange", "CADSERVICO_GRUPO", "CD_GRUPO_SERVICO", "DE_GRUPO_SERVICO", "DE_GRUPO_SERVICO",
     "Código do grupo não encontrado!", "S", "N"},
    {"CD_ESPEC_OnChange", "ESPECIALIDADES", "CD_ESPEC", "ESPECIFICACAO,CD_CBO", "ESPECIFICACAO,CD_CBO",
     "Código da Especialidade não encontrado!", "S", "N"},
    {"CD_PROCED_OnChange", "CADPROCED", "CD_PROCED", "NOME,NOME,NOME,NOME,VLR_TOTA,VALOR",
     "NOME,PROCEDIMENTO,PROCED,DE_PROCED,VALOR,VALOR", "Código do procedimento não encontrado!", "S", "S"},
    {"CD_EXAME_LABO_OnChange", "EXAMES", "CD_EXAME", "EXAME,EXAME,EXAME", "EXAME,PROCEDIMENTO,DE_LABO",
     "Código do exame não encontrado!", "S", "S"},
    {"CD_EXAME_RAIOX_OnChange", "RX_EXAME", "CD_RX_EXAME", "DE_RX_EXAME,DE_RX_EXAME", "EXAME,DE_RAIOX",
     "Código do exame não encontrado!", "S", "S"},
    {"CD_CBO_OnChange", "TU_CBO", "CD_CBO", "DE_CBO", "DE_CBO", "Código do CBO não encontrado!", "S", "S"},
    {"CD_UNIDADE_OnChange", "CADUNI", "CD_UNIDADE", "NOMEFANTASIA,NOMEFANTASIA", "NOMEFANTASIA,NOMEFANTASIA",
     "Código da unidade não encontrado!", "S", "N"},
    {"CD_MEDICO_OnChange", "CADMEDICO", "CD_MEDICO", "NOME,NOME,CNS", "NOME,MEDICO,CNS_MEDICO",
     "Código do profissional não encontrado!", "S", "N"},
    {"CD_MEDICO_SUBSTITUTO_OnChange", "CADMEDICO", "CD_MEDICO", "NOME,NOME", "MEDICO_SUBSTITUTO,SUBSTITUTO",
     "Código do profissional não encontrado!", "S", "N"},
    {"CD_VEICULO_OnChange", "VEIC", "CD_VEICULO", "DESCRICAO,LOTACAO", "VEICULO,LOTACAO",
     "Código do veículo não encontrado!", "S", "N"},
    {"CD_FUNC_OnChange", "CADFUNC", "CD_FUNC", "NOME", "MOTORISTA", "Código do funcionário não encontrado!", "S", "N"},
    {"CONT_OnChange", "TELEFONES_UTEIS", "CONT", "LUGAR,CD_MUNICIPIO,KM_ORIGEM,ENDERECO||', '||NUMERO||' - '||BAIRRO",
     "LUGAR,CD_MUNICIPIO,KM_ORIGEM,ENDERECO_DESTINO", "Localidade não encontrada!", "I", "S"},
    {"cdsPasAcoNMATRICULA_OnChange", "CADSOCIAL", "NMATRICULA", "NOME,NOME", "NM_ACOMPANHANTE,NOME",
     "Código do paciente não encontrado!", "S", "N"},
    {"cdsPasAcoCD_MEDICO_UNIDADE_OnChange", "CADMEDICO", "CD_MEDICO", "NOME,NOME,CNS", "NOME,MEDICO,CNS_MEDICO",
     "Código do profissional não encontrado!", "S", "N"},
    {"CD_VIAGEM_TP_LANCTO_OnChange", "VIAGEM_TIPOS_LANCTOS", "CD_VIAGEM_TP_LANCTO",
     "DE_VIAGEM_TP_LANCTO,FLG_DEBITO_CREDITO,FLG_COMBUSTIVEL", "DE_VIAGEM_TP_LANCTO,FLG_DEBITO_CREDITO,FLG_COMBUSTIVEL",
     "Código de tipo de lançamento não encontrado!", "I", "S"},
    {"ID_FORNECEDOR_OnChange", "DESFOR", "CODIF", "NOME", "DE_FORNECEDOR", "Código do Fornecedor não encontrado!", "I", "N"},
    {"cdsProdNMATRICULA_OnChange", "CADSOCIAL", "NMATRICULA", "NOME,NOME,DATANASCIMENTO,SEXO,FLG_FLUTUANTE",
     "PACIENTE,NOME,DATANASCIMENTO,SEXO,FLG_FLUTUANTE", "Código do paciente não encontrado!", "S", "N"},
    {"CD_MUNICIPIO_OnChange", "CADMUN", "CD_MUNICIPIO", "MUNICIPIO,UF,UF", "MUNICIPIO,UF,ESTADO",
     "Código do Município Inválido!", "S", "N"},
    {"CD_AGENDATRANSP_TIPO_OnChange", "AGENDATRANSP_TIPO", "CD_AGENDATRANSP_TIPO", "DE_AGENDATRANSP_TIPO",
     "DE_AGENDATRANSP_TIPO", "Código do tipo de vaga não encontrado!", "I", "S"},
    {"CD_TIPOENCA_GRUPO_OnChange", "TIPOENCA_GRUPO", "CD_TIPOENCA_GRUPO", "DE_TIPOENCA_GRUPO", "DE_TIPOENCA_GRUPO",
     "Código do grupo não encontrado!", "I", "N"},
    {"CD_PRODUTO_OnChange", "PNI_PRODUTO", "CD_PRODUTO", "DE_PRODUTO,DE_ABREVIATURA,DE_SIGLA",
     "DE_PRODUTO,DE_ABREVIATURA,DE_SIGLA", "Código do produto não encontrado!", "I", "S"},
    {"CD_QUESTIONARIO_OnChange", "QUESTIONARIO", "CD_QUESTIONARIO", "DE_QUESTIONARIO", "DE_QUESTIONARIO",
     "Questionário não encontrado!", "I", "N"},
    {"CD_ENCAM_EXCLUSIVO_OnChange", "TIPOENCA", "CD_ENCAM", "DESCRICAO", "DE_ENCAM_EXCLUSIVO",
     "Tipo de SADT não encontrado!", "I", "S"},
    {"CD_VACINA_OnChange", "CADVACINA", "CD_VACINA", "DE_VACINA,QTD_DOSES,CD_PRODUTO", "DE_VACINA,QTD_DOSES,CD_PRODUTO",
     "Código da vacina não encontrado!", "I", "N"},
    {"CD_CAMPANHA_OnChange", "VACINA_CAMPANHA", "CD_CAMPANHA", "DE_CAMPANHA", "DE_CAMPANHA",
     "Código da campanha não encontrado!", "S", "N"},
    {"CD_MEDICO_SOLICITANTE_OnChange", "CADMEDICO", "CD_MEDICO", "NOME", "MEDICO", "Código do profissional não encontrado!",
     "S", "N"},
    {"CD_MEDICO_UNIDADE_OnChange", "CADMEDICO", "CD_MEDICO", "NOME,NOME,CNS", "NOME,MEDICO,CNS_MEDICO",
     "Código do profissional não encontrado!", "S", "N"},
    {"CD_MEDICO_COLETIVA_OnChange", "CADMEDICO", "CD_MEDICO", "NOME,NOME,CNS", "NOME,MEDICO,CNS_MEDICO",
     "Código do profissional não encontrado!", "S", "N"},
    {"cdsACPacNMATRICULA_OnChange", "CADSOCIAL", "NMATRICULA", "NOME,NOME,DATANASCIMENTO,SEXO,NCARTAO",
     "PACIENTE,NOME,DATANASCIMENTO,SEXO,NCARTAO", "Código do paciente não encontrado!", "S", "N"},
    {"CD_MEDICO_CONSULTA_OnChange", "CADMEDICO", "CD_MEDICO", "NOME,NOME,CNS",
     "MEDICO_CONSULTA,MEDICO_AUTORIZADOR,CNS_MEDICO", "Código do profissional não encontrado!", "S", "N"},
    {"cdsAgeConNMATRICULA_OnChange", "CADSOCIAL", "NMATRICULA",
     "NOME,NOME,DATANASCIMENTO,SEXO,FLG_FLUTUANTE,NCARTAO,CD_MUNICIPIO",
     "PACIENTE,NOME,DATANASCIMENTO,SEXO,FLG_FLUTUANTE,NCARTAO,CD_MUNICIPIO", "Código do paciente não encontrado!", "S", "N"},
    {"cdsAgeExaNMATRICULA_OnChange", "CADSOCIAL", "NMATRICULA",
     "NOME,NOME,DATANASCIMENTO,SEXO,FLG_FLUTUANTE,NCARTAO,CD_MUNICIPIO",
     "PACIENTE,NOME,DATANASCIMENTO,SEXO,FLG_FLUTUANTE,NCARTAO,CD_MUNICIPIO", "Código do paciente não encontrado!", "S", "N"},
    {"CD_TIPO_VAGA_OnChange", "TIPO_VAGA", "CD_TIPO_VAGA", "DE_TIPO_VAGA,CD_TIPOFICHA,CD_UNIDADE",
     "DE_TIPO_VAGA,CD_TIPOFICHA_VAGA,CD_UNIDADE_EXCLUSIVA", "Código do tipo de vaga não encontrado!", "I", "N"},
    {"LOCAL_OnChange", "TELEFONES_UTEIS", "CONT", "LUGAR", "LOCAL_NOME", "Código da localidade não encontrado!", "I", "N"},
    {"CD_SERVICO_POnChange", "CADSERVICO", "CD_SERVICO", "DE_SERVICO,DE_SERVICO,DE_SERVICO,VALOR",
     "DE_SERVICO,PROCEDIMENTO,PROCED,VALOR", "Serviço não encontrado!", "I", "S"},
    {"CD_SERVICO_OnChange", "CADSERVICO", "CD_SERVICO", "DE_SERVICO", "DE_SERVICO", "Código do serviço não encontrado!", "I",
     "S"},
    {"CD_TIPO_ATEND_OnChange", "TU_TIPO_ATENDIMENTO", "CD_TIPO_ATEND", "DE_TIPO_ATEND", "DE_TIPO_ATEND",
     "Código do tipo de atendimento não encontrado!", "S", "N"},
    {"cdsFicAteNMATRICULA_OnChange", "CADSOCIAL", "NMATRICULA", "NOME,NOME,DATANASCIMENTO,SEXO,ALERTA",
     "PACIENTE,NOME,DATANASCIMENTO,SEXO,ALERTA", "Código do paciente não encontrado!", "S", "N"},
    {"CD_MEDICO_COMP_OnChange", "CADMEDICO", "CD_MEDICO", "NOME", "MEDICO_COMP", "Código do profissional não encontrado!",
     "S", "N"},
    {"CD_MEDICO_UNIDADE_FA_OnChange", "CADMEDICO", "CD_MEDICO", "NOME,NOME,CNS", "NOME,MEDICO,CNS_MEDICO",
     "Código do profissional não encontrado!", "S", "N"},
    {"CD_CONVENIO_OnChange", "CONVENIOS", "CD_CONVENIO", "NOME", "CONVENIO", "Código do Convênio não encontrado!", "I", "N"},
    {"CD_LEITO_OnChange", "LEITO", "CD_LEITO", "DE_LEITO", "DE_LEITO", "Leito não encontrado!", "S", "N"},
    {"CD_ESPEC_AGENDA_OnChange", "ESPECIALIDADES", "CD_ESPEC", "ESPECIFICACAO,CD_CBO,CD_TIPOFICHA,MSG_AGENDA",
     "ESPECIFICACAO,CD_CBO,CD_TIPOFICHA,MSG_AGENDA", "Código da Especialidade não encontrado!", "S", "N"},
    {"CD_MEDICO_SIMPLES_OnChange", "CADMEDICO", "CD_MEDICO", "NOME,NOME,CNS", "NOME,MEDICO,CNS_MEDICO",
     "Código do profissional não encontrado!", "S", "N"},
    {"CD_MEDICO_SOLICITANTE1_OnChange", "CADMEDICO", "CD_MEDICO", "NOME", "MEDICO_SOLICITANTE",
     "Código do profissional não encontrado!", "S", "N"},
    {"CD_UNIDADE_EXCLUSIVA_OnChange", "CADUNI", "CD_UNIDADE", "NOMEFANTASIA", "DE_UNIDADE_EXCLUSIVA",
     "Código da unidade não encontrado!", "S", "N"},
    {"cdsSADTNMATRICULA_OnChange", "CADSOCIAL", "NMATRICULA", "NOME,NOME,DATANASCIMENTO,SEXO",
     "PACIENTE,NOME,DATANASCIMENTO,SEXO", "Código do paciente não encontrado!", "S", "N"},
    {"CD_CARATER_ATEND_OnChange", "TU_CARATER_ATENDIMENTO", "CD_CARATER_ATEND", "DE_CARATER_ATEND,DE_CARATER_ATEND",
     "DE_CARATER_ATEND,DE_CARATER_ATEND", "Código do caráter não encontrado!", "S", "N"},
    {"CD_CID_SEC_OnChange", "CID", "CD_CID", "DESCRICAO,DESCRICAO,DESCRICAO", "DE_CID_SEC,DESC_CID2,DESCRICAO_SEC",
     "Código do CID não encontrado!", "S", "S"},
    {"CD_MEDICO_GENERICO_OnChange", "CADMEDICO", "CD_MEDICO", "NOME,NOME,CNS,FLG_GENERICO,NOME",
     "NOME,MEDICO,CNS_MEDICO,FLG_GENERICO,NOME_COMP", "Código do profissional não encontrado!", "S", "N"},
    {"CD_MEDICO_POS_OnChange", "CADMEDICO", "CD_MEDICO", "NOME", "MEDICO_POS", "Código do profissional não encontrado!", "S",
     "N"},
    {"CD_MOTIVO_COB_OnChange", "MOTIVO_COBRANCA", "CD_MOTIVO_COB", "DE_MOTIVO_COB", "DE_MOTIVO_COB",
     "Tipo de alta não encontrado!", "S", "N"},
    {"CD_CID_ASSOC_OnChange", "CID", "CD_CID", "DESCRICAO", "DE_CID_ASSOC", "Código do CID não encontrado!", "S", "S"},
    {"CD_SIA_S_OnChange", "CADCIAP", "CD_SIA", "CD_CIAP,DE_CIAP", "CD_CIAP_S,DE_CIAP_S", "Código do CIAP não encontrado!",
     "S", "N"},
    {"CD_MEDICO_AVULSA_OnChange", "CADMEDICO", "CD_MEDICO", "NOME", "MEDICO_AVULSA", "Profissional não encontrado!", "S",
     "N"},
    {"CD_PROCED_RAAS_OnChange", "CADPROCED", "CD_PROCED", "NOME,NOME,NOME,NOME,VLR_TOTA,VALOR",
     "NOME,PROCEDIMENTO,PROCED,DE_PROCED,VALOR,VALOR", "Código do procedimento não encontrado!", "S", "S"},
    {"ID_PROCED_OnChange", "PROCEDIMENTO", "ID_PROCED", "CD_PROCED,DE_PROCED", "COD_SUS,DE_PROCED",
     "Código do procedimento não encontrado !", "I", "S"},
    {"ID_PROCED_POS_OnChange", "PROCEDIMENTO", "ID_PROCED", "CD_PROCED,DE_PROCED", "COD_SUS,DE_PROCED",
     "Código do procedimento não encontrado !", "I", "S"},
    {"CD_DENTE_OnChange", "CADDENTE", "CD_DENTE", "DE_DENTE", "DE_DENTE", "Código do dente não encontrado!", "I", "S"},
    {"CD_BAIRRO_OnChange", "REGIAO", "CD_BAIRRO", "DESCRICAO", "BAIRRO", "Código do bairro não encontrado!", "S", "N"},
    {"CD_CID1_OnChange", "CID", "CD_CID", "DESCRICAO,DESCRICAO", "CID,DE_CID", "Código do CID não encontrado!", "S", "N"},
    {"CD_CIAP_SIA1_OnChange", "CADCIAP", "CD_SIA", "CD_CIAP,CD_CIAP,DE_CIAP", "CD_CIAP,CD_CIAP1,DE_CIAP",
     "Código do CIAP não encontrado!", "S", "N"},
    {"CD_CIAP_SIA2_OnChange", "CADCIAP", "CD_SIA", "CD_CIAP,DE_CIAP", "CD_CIAP2,DE_CIAP", "Código do CIAP não encontrado!",
     "S", "N"},
    {"CD_PROCED_ESUS_OnChange", "CADPROCED", "CD_PROCED", "NOME,NOME,NOME,NOME", "NOME,PROCEDIMENTO,PROCED,DE_PROCED",
     "Código do procedimento não encontrado!", "S", "S"},
    {"CD_PROCED1_OnChange", "PROCEDIMENTO", "CD_PROCED", "ID_PROCED,DE_PROCED", "ID_PROCED,DE_PROCED",
     "Código do procedimento não encontrado!", "S", "N"},
    {"CADPRO_POnChange", "CADEST", "CADPRO", "DISC1,UNID1,UNID1,CD_APLICACAO", "DISC1,UNID1,UNIDADE,CD_APLICACAO",
     "Produto não encontrado!", "S", "N"},
    {"CADPRO_ROnChange", "CADEST", "CADPRO", "DISC1,UNID1,UNID1,CD_APLICACAO", "DISC1,UNID1,UNIDADE,CD_APLICACAO",
     "Produto não encontrado!", "S", "N"},
    {"CD_APLICACAO_OnChange", "APLICACAO_MEDICACAO", "CD_APLICACAO", "DE_APLICACAO", "DE_APLICACAO",
     "Código do tipo de aplicação não encontrado!", "I", "S"},
    {"CD_MEDICO_PRESCRICAO_OnChange", "CADMEDICO", "CD_MEDICO", "NOME,NOME,NOME", "MEDICO,MEDICO_OK,MEDICO_SUSP",
     "Profissional não encontrado!", "S", "N"},
    {"CD_MEDICO_TRIAGEM_OnChange", "CADMEDICO", "CD_MEDICO", "NOME,NOME", "MEDICO_TRIAGEM,MEDICO",
     "Código do profissional não encontrado!", "S", "N"},
    {"CD_ESPEC_TRIAGEM_OnChange", "ESPECIALIDADES", "CD_ESPEC", "ESPECIFICACAO,ESPECIFICACAO,ESPECIFICACAO",
     "ESPECIFICACAO,ESPEC_TRIAGEM,ESPEC", "Código da Especialidade não encontrado!", "S", "N"},
    {"CD_ENCA_TIPO_VAGA_OnChange", "ENCA_TIPO_VAGA", "CD_ENCA_TIPO_VAGA", "DE_ENCA_TIPO_VAGA", "DE_ENCA_TIPO_VAGA",
     "Código do tipo de vaga não encontrado!", "S", "S"},
    {"ID_ENCA_STATUS_OnChange", "ENCA_STATUS", "ID_ENCA_STATUS", "DE_ENCA_STATUS", "DE_ENCA_STATUS",
     "Código do Status não encontrado!", "I", "N"},
    {"CD_ENCAM_OnChange", "TIPOENCA", "CD_ENCAM", "DESCRICAO,VIGENCIA", "DESCRICAO,VIGENCIA",
     "Código do tipo de encaminhamento não encontrado!", "I", "S"},
    {"CD_VACINA_ESUS_OnChange", "PNI_VACINA", "CD_VACINA", "DE_VACINA,SG_VACINA", "DE_VACINA,SG_VACINA",
     "Código da vacina não encontrado!", "I", "N"},
    {"CD_ESTRATEGIA_OnChange", "PNI_ESTRATEGIA", "CD_ESTRATEGIA", "DE_ESTRATEGIA,SG_ESTRATEGIA",
     "DE_ESTRATEGIA,SG_ESTRATEGIA", "Código da estratégia não encontrada!", "I", "S"},
    {"CD_DOSE_ESUS_OnChange", "PNI_DOSE", "CD_DOSE", "DE_DOSE,SG_DOSE", "DE_DOSE,SG_DOSE", "Código da dose não encontrado!",
     "I", "S"},
    {"CD_GRUPO_ESUS_OnChange", "PNI_GRUPO", "CD_GRUPO", "DE_GRUPO", "DE_GRUPO", "Grupo não encontrado!", "I", "S"},
    {"CD_VIA_ESUS_OnChange", "PNI_ADM_VIA", "CD_VIA", "DE_VIA", "DE_VIA", "Via de administração não encontrada!", "I", "S"},
    {"CD_LOCAL_ESUS_OnChange", "PNI_ADM_LOCAL", "CD_LOCAL", "DE_LOCAL", "DE_LOCAL", "Local da administração não encontrado!",
     "I", "S"},
    {"CD_PNI_VACINA_OnChange", "PNI_VACINA", "CD_VACINA", "DE_VACINA,SG_VACINA", "DE_PNI_VACINA,SG_VACINA",
     "Código da Vacina (PNI-ESUS) não encontrado!", "I", "S"},
    {"CD_POSOLOGIA_OnChange", "POSOLOGIA", "CD_POSOLOGIA", "DE_POSOLOGIA,DE_POSOLOGIA", "DE_POSOLOGIA,POSOLOGIA",
     "Código da posologia não encontrado!", "S", "S"},
    {"CD_MEDICAMENTO_MOnChange", "CADEST_OUTROS", "CD_MEDICAMENTO", "DISC1,UNID1,CD_APLICACAO", "DISC1, UNID1, CD_APLICACAO",
     "Medicamento não encontrado!", "I", "S"},
    {"CD_MEDICAMENTO_ROnChange", "CADEST_OUTROS", "CD_MEDICAMENTO", "DISC1,UNID1,CD_APLICACAO", "DISC1, UNID1, CD_APLICACAO",
     "Medicamento não encontrado!", "I", "S"},
    {"CD_MEDICAMENTO_FOnChange", "CADEST_OUTROS", "CD_MEDICAMENTO", "DISC1,UNID1", "DISC1,UNID1",
     "Código do medicamento não encontrado!", "I", "S"},
    {"CD_DESTINO_SAMU_OnChange", "SAMU_DESTINO", "CD_DESTINO", "DE_DESTINO", "DE_DESTINO", "Destino não encontrado!", "S",
     "N"},
};

// Being consteval, the search runs while compiling and costs nothing at run time. The reference it
// returns stays valid for the whole program, as the table has static storage. If two rows had the
// same name, the first would win.
consteval const TRegraLookup& LinhaChangeVelantrio(std::string_view nome) {
  for (const TRegraLookup& r : kRegrasChangeVelantrio)
    if (r.Nome == nome) return r;
  // Reached when no row matches. A throw cannot be part of a constant expression, so a misspelled
  // or missing name stops the build instead of failing when the user changes a field.
  throw "regra sem linha na tabela";
}

}  // namespace

// The #nome operator turns the method's name into the text searched in the table, so method and
// row must be spelled exactly alike, including forms such as CD_SERVICO_POnChange. The generated
// body does the lookup and nothing more.
#define REGRA_LOOKUP(nome) \
  void TChange_velantrio::nome(TField& Sender) { ValidaCampoLookup(LinhaChangeVelantrio(#nome), Sender); }

// To give one of these rules extra steps, take it off this list and write the method by hand
// further down; leaving it in both places would define it twice. Its table row stays, since the
// hand-written method still reads it by name.
REGRA_LOOKUP(CD_VACINA_DOSE_OnChange)
REGRA_LOOKUP(NMATRICULA_OnChange)
REGRA_LOOKUP(CD_CADVACINA_GRUPO_OnChange)
REGRA_LOOKUP(CD_CID_OnChange)
REGRA_LOOKUP(CD_GRUPO_SERVICO_OnChange)
REGRA_LOOKUP(CD_ESPEC_OnChange)
REGRA_LOOKUP(CD_EXAME_LABO_OnChange)
REGRA_LOOKUP(CD_EXAME_RAIOX_OnChange)
REGRA_LOOKUP(CD_CBO_OnChange)
REGRA_LOOKUP(CD_UNIDADE_OnChange)
REGRA_LOOKUP(CD_MEDICO_SUBSTITUTO_OnChange)
REGRA_LOOKUP(CD_VEICULO_OnChange)
REGRA_LOOKUP(CD_FUNC_OnChange)
REGRA_LOOKUP(CONT_OnChange)
REGRA_LOOKUP(cdsPasAcoNMATRICULA_OnChange)
REGRA_LOOKUP(CD_VIAGEM_TP_LANCTO_OnChange)
REGRA_LOOKUP(ID_FORNECEDOR_OnChange)
REGRA_LOOKUP(CD_MUNICIPIO_OnChange)
REGRA_LOOKUP(CD_AGENDATRANSP_TIPO_OnChange)
REGRA_LOOKUP(CD_TIPOENCA_GRUPO_OnChange)
REGRA_LOOKUP(CD_PRODUTO_OnChange)
REGRA_LOOKUP(CD_QUESTIONARIO_OnChange)
REGRA_LOOKUP(CD_ENCAM_EXCLUSIVO_OnChange)
REGRA_LOOKUP(CD_VACINA_OnChange)
REGRA_LOOKUP(CD_CAMPANHA_OnChange)
REGRA_LOOKUP(CD_MEDICO_SOLICITANTE_OnChange)
REGRA_LOOKUP(cdsACPacNMATRICULA_OnChange)
REGRA_LOOKUP(CD_MEDICO_CONSULTA_OnChange)
REGRA_LOOKUP(CD_TIPO_VAGA_OnChange)
REGRA_LOOKUP(LOCAL_OnChange)
REGRA_LOOKUP(CD_SERVICO_POnChange)
REGRA_LOOKUP(CD_SERVICO_OnChange)
REGRA_LOOKUP(CD_TIPO_ATEND_OnChange)
REGRA_LOOKUP(CD_CONVENIO_OnChange)
REGRA_LOOKUP(CD_LEITO_OnChange)
REGRA_LOOKUP(CD_ESPEC_AGENDA_OnChange)
REGRA_LOOKUP(CD_MEDICO_SIMPLES_OnChange)
REGRA_LOOKUP(CD_MEDICO_SOLICITANTE1_OnChange)
REGRA_LOOKUP(CD_UNIDADE_EXCLUSIVA_OnChange)
REGRA_LOOKUP(CD_CARATER_ATEND_OnChange)
REGRA_LOOKUP(CD_CID_SEC_OnChange)
REGRA_LOOKUP(CD_MEDICO_POS_OnChange)
REGRA_LOOKUP(CD_MOTIVO_COB_OnChange)
REGRA_LOOKUP(CD_CID_ASSOC_OnChange)
REGRA_LOOKUP(CD_SIA_S_OnChange)
REGRA_LOOKUP(CD_MEDICO_AVULSA_OnChange)
REGRA_LOOKUP(CD_DENTE_OnChange)
REGRA_LOOKUP(CD_CID1_OnChange)
REGRA_LOOKUP(CD_CIAP_SIA1_OnChange)
REGRA_LOOKUP(CD_CIAP_SIA2_OnChange)
REGRA_LOOKUP(CD_PROCED_ESUS_OnChange)
REGRA_LOOKUP(CD_PROCED1_OnChange)
REGRA_LOOKUP(CADPRO_POnChange)
REGRA_LOOKUP(CD_APLICACAO_OnChange)
REGRA_LOOKUP(CD_MEDICO_PRESCRICAO_OnChange)
REGRA_LOOKUP(CD_MEDICO_TRIAGEM_OnChange)
REGRA_LOOKUP(CD_ESPEC_TRIAGEM_OnChange)
REGRA_LOOKUP(CD_ENCA_TIPO_VAGA_OnChange)
REGRA_LOOKUP(ID_ENCA_STATUS_OnChange)
REGRA_LOOKUP(CD_ENCAM_OnChange)
REGRA_LOOKUP(CD_VACINA_ESUS_OnChange)
REGRA_LOOKUP(CD_ESTRATEGIA_OnChange)
REGRA_LOOKUP(CD_DOSE_ESUS_OnChange)
REGRA_LOOKUP(CD_GRUPO_ESUS_OnChange)
REGRA_LOOKUP(CD_VIA_ESUS_OnChange)
REGRA_LOOKUP(CD_LOCAL_ESUS_OnChange)
REGRA_LOOKUP(CD_PNI_VACINA_OnChange)
REGRA_LOOKUP(CD_POSOLOGIA_OnChange)
REGRA_LOOKUP(CD_DESTINO_SAMU_OnChange)

#undef REGRA_LOOKUP

std::span<const TRegraLookup> TChange_velantrio::Regras() { return kRegrasChangeVelantrio; }

// Finds a rule by its exact, case-sensitive name and gives nullptr for an unknown one, so the
// caller has to test the result before calling it. It also knows rules that have no row in the
// lookup table, such as QTD_OnChange and IMC_OnChange.
TRegraCampo TChange_velantrio::Regra(std::string_view nome) {
  // Built once, on the first call, and kept. The string_view keys are valid for the whole run
  // because they point at string literals. A new rule must be entered here by hand: without its
  // line everything still compiles, but Regra answers nullptr for its name.
  static const std::map<std::string_view, TRegraCampo> regras = {
      {"CD_VACINA_DOSE_OnChange", &TChange_velantrio::CD_VACINA_DOSE_OnChange},
      {"NMATRICULA_OnChange", &TChange_velantrio::NMATRICULA_OnChange},
      {"CD_CADVACINA_GRUPO_OnChange", &TChange_velantrio::CD_CADVACINA_GRUPO_OnChange},
      {"CD_CID_OnChange", &TChange_velantrio::CD_CID_OnChange},
      {"CD_GRUPO_SERVICO_OnChange", &TChange_velantrio::CD_GRUPO_SERVICO_OnChange},
      {"CD_ESPEC_OnChange", &TChange_velantrio::CD_ESPEC_OnChange},
      {"CD_PROCED_OnChange", &TChange_velantrio::CD_PROCED_OnChange},
      {"CD_EXAME_LABO_OnChange", &TChange_velantrio::CD_EXAME_LABO_OnChange},
      {"CD_EXAME_RAIOX_OnChange", &TChange_velantrio::CD_EXAME_RAIOX_OnChange},
      {"CD_CBO_OnChange", &TChange_velantrio::CD_CBO_OnChange},
      {"CD_UNIDADE_OnChange", &TChange_velantrio::CD_UNIDADE_OnChange},
      {"CD_MEDICO_OnChange", &TChange_velantrio::CD_MEDICO_OnChange},
      {"CD_MEDICO_SUBSTITUTO_OnChange", &TChange_velantrio::CD_MEDICO_SUBSTITUTO_OnChange},
      {"CD_VEICULO_OnChange", &TChange_velantrio::CD_VEICULO_OnChange},
      {"CD_FUNC_OnChange", &TChange_velantrio::CD_FUNC_OnChange},
      {"CONT_OnChange", &TChange_velantrio::CONT_OnChange},
      {"cdsPasAcoNMATRICULA_OnChange", &TChange_velantrio::cdsPasAcoNMATRICULA_OnChange},
      {"cdsPasAcoCD_MEDICO_UNIDADE_OnChange", &TChange_velantrio::cdsPasAcoCD_MEDICO_UNIDADE_OnChange},
      {"CD_VIAGEM_TP_LANCTO_OnChange", &TChange_velantrio::CD_VIAGEM_TP_LANCTO_OnChange},
      {"ID_FORNECEDOR_OnChange", &TChange_velantrio::ID_FORNECEDOR_OnChange},
      {"cdsProdNMATRICULA_OnChange", &TChange_velantrio::cdsProdNMATRICULA_OnChange},
      {"CD_MUNICIPIO_OnChange", &TChange_velantrio::CD_MUNICIPIO_OnChange},
      {"CD_AGENDATRANSP_TIPO_OnChange", &TChange_velantrio::CD_AGENDATRANSP_TIPO_OnChange},
      {"CD_TIPOENCA_GRUPO_OnChange", &TChange_velantrio::CD_TIPOENCA_GRUPO_OnChange},
      {"CD_PRODUTO_OnChange", &TChange_velantrio::CD_PRODUTO_OnChange},
      {"CD_QUESTIONARIO_OnChange", &TChange_velantrio::CD_QUESTIONARIO_OnChange},
      {"CD_ENCAM_EXCLUSIVO_OnChange", &TChange_velantrio::CD_ENCAM_EXCLUSIVO_OnChange},
      {"CD_VACINA_OnChange", &TChange_velantrio::CD_VACINA_OnChange},
      {"CD_CAMPANHA_OnChange", &TChange_velantrio::CD_CAMPANHA_OnChange},
      {"CD_MEDICO_SOLICITANTE_OnChange", &TChange_velantrio::CD_MEDICO_SOLICITANTE_OnChange},
      {"CD_MEDICO_UNIDADE_OnChange", &TChange_velantrio::CD_MEDICO_UNIDADE_OnChange},
      {"CD_MEDICO_COLETIVA_OnChange", &TChange_velantrio::CD_MEDICO_COLETIVA_OnChange},
      {"cdsACPacNMATRICULA_OnChange", &TChange_velantrio::cdsACPacNMATRICULA_OnChange},
      {"CD_MEDICO_CONSULTA_OnChange", &TChange_velantrio::CD_MEDICO_CONSULTA_OnChange},
      {"cdsAgeConNMATRICULA_OnChange", &TChange_velantrio::cdsAgeConNMATRICULA_OnChange},
      {"cdsAgeExaNMATRICULA_OnChange", &TChange_velantrio::cdsAgeExaNMATRICULA_OnChange},
      {"CD_TIPO_VAGA_OnChange", &TChange_velantrio::CD_TIPO_VAGA_OnChange},
      {"LOCAL_OnChange", &TChange_velantrio::LOCAL_OnChange},
      {"CD_SERVICO_POnChange", &TChange_velantrio::CD_SERVICO_POnChange},
      {"CD_SERVICO_OnChange", &TChange_velantrio::CD_SERVICO_OnChange},
      {"CD_TIPO_ATEND_OnChange", &TChange_velantrio::CD_TIPO_ATEND_OnChange},
      {"cdsFicAteNMATRICULA_OnChange", &TChange_velantrio::cdsFicAteNMATRICULA_OnChange},
      {"CD_MEDICO_COMP_OnChange", &TChange_velantrio::CD_MEDICO_COMP_OnChange},
      {"CD_MEDICO_UNIDADE_FA_OnChange", &TChange_velantrio::CD_MEDICO_UNIDADE_FA_OnChange},
      {"CD_CONVENIO_OnChange", &TChange_velantrio::CD_CONVENIO_OnChange},
      {"CD_LEITO_OnChange", &TChange_velantrio::CD_LEITO_OnChange},
      {"CD_ESPEC_AGENDA_OnChange", &TChange_velantrio::CD_ESPEC_AGENDA_OnChange},
      {"CD_MEDICO_SIMPLES_OnChange", &TChange_velantrio::CD_MEDICO_SIMPLES_OnChange},
      {"CD_MEDICO_SOLICITANTE1_OnChange", &TChange_velantrio::CD_MEDICO_SOLICITANTE1_OnChange},
      {"CD_UNIDADE_EXCLUSIVA_OnChange", &TChange_velantrio::CD_UNIDADE_EXCLUSIVA_OnChange},
      {"cdsSADTNMATRICULA_OnChange", &TChange_velantrio::cdsSADTNMATRICULA_OnChange},
      {"CD_CARATER_ATEND_OnChange", &TChange_velantrio::CD_CARATER_ATEND_OnChange},
      {"CD_CID_SEC_OnChange", &TChange_velantrio::CD_CID_SEC_OnChange},
      {"CD_MEDICO_GENERICO_OnChange", &TChange_velantrio::CD_MEDICO_GENERICO_OnChange},
      {"CD_MEDICO_POS_OnChange", &TChange_velantrio::CD_MEDICO_POS_OnChange},
      {"CD_MOTIVO_COB_OnChange", &TChange_velantrio::CD_MOTIVO_COB_OnChange},
      {"CD_CID_ASSOC_OnChange", &TChange_velantrio::CD_CID_ASSOC_OnChange},
      {"CD_SIA_S_OnChange", &TChange_velantrio::CD_SIA_S_OnChange},
      {"CD_MEDICO_AVULSA_OnChange", &TChange_velantrio::CD_MEDICO_AVULSA_OnChange},
      {"CD_PROCED_RAAS_OnChange", &TChange_velantrio::CD_PROCED_RAAS_OnChange},
      {"ID_PROCED_OnChange", &TChange_velantrio::ID_PROCED_OnChange},
      {"ID_PROCED_POS_OnChange", &TChange_velantrio::ID_PROCED_POS_OnChange},
      {"CD_DENTE_OnChange", &TChange_velantrio::CD_DENTE_OnChange},
      {"CD_BAIRRO_OnChange", &TChange_velantrio::CD_BAIRRO_OnChange},
      {"CD_CID1_OnChange", &TChange_velantrio::CD_CID1_OnChange},
      {"CD_CIAP_SIA1_OnChange", &TChange_velantrio::CD_CIAP_SIA1_OnChange},
      {"CD_CIAP_SIA2_OnChange", &TChange_velantrio::CD_CIAP_SIA2_OnChange},
      {"CD_PROCED_ESUS_OnChange", &TChange_velantrio::CD_PROCED_ESUS_OnChange},
      {"CD_PROCED1_OnChange", &TChange_velantrio::CD_PROCED1_OnChange},
      {"CADPRO_POnChange", &TChange_velantrio::CADPRO_POnChange},
      {"CADPRO_ROnChange", &TChange_velantrio::CADPRO_ROnChange},
      {"CD_APLICACAO_OnChange", &TChange_velantrio::CD_APLICACAO_OnChange},
      {"CD_MEDICO_PRESCRICAO_OnChange", &TChange_velantrio::CD_MEDICO_PRESCRICAO_OnChange},
      {"CD_MEDICO_TRIAGEM_OnChange", &TChange_velantrio::CD_MEDICO_TRIAGEM_OnChange},
      {"CD_ESPEC_TRIAGEM_OnChange", &TChange_velantrio::CD_ESPEC_TRIAGEM_OnChange},
      {"CD_ENCA_TIPO_VAGA_OnChange", &TChange_velantrio::CD_ENCA_TIPO_VAGA_OnChange},
      {"ID_ENCA_STATUS_OnChange", &TChange_velantrio::ID_ENCA_STATUS_OnChange},
      {"CD_ENCAM_OnChange", &TChange_velantrio::CD_ENCAM_OnChange},
      {"CD_VACINA_ESUS_OnChange", &TChange_velantrio::CD_VACINA_ESUS_OnChange},
      {"CD_ESTRATEGIA_OnChange", &TChange_velantrio::CD_ESTRATEGIA_OnChange},
      {"CD_DOSE_ESUS_OnChange", &TChange_velantrio::CD_DOSE_ESUS_OnChange},
      {"CD_GRUPO_ESUS_OnChange", &TChange_velantrio::CD_GRUPO_ESUS_OnChange},
      {"CD_VIA_ESUS_OnChange", &TChange_velantrio::CD_VIA_ESUS_OnChange},
      {"CD_LOCAL_ESUS_OnChange", &TChange_velantrio::CD_LOCAL_ESUS_OnChange},
      {"CD_PNI_VACINA_OnChange", &TChange_velantrio::CD_PNI_VACINA_OnChange},
      {"CD_POSOLOGIA_OnChange", &TChange_velantrio::CD_POSOLOGIA_OnChange},
      {"CD_MEDICAMENTO_MOnChange", &TChange_velantrio::CD_MEDICAMENTO_MOnChange},
      {"CD_MEDICAMENTO_ROnChange", &TChange_velantrio::CD_MEDICAMENTO_ROnChange},
      {"CD_MEDICAMENTO_FOnChange", &TChange_velantrio::CD_MEDICAMENTO_FOnChange},
      {"CD_DESTINO_SAMU_OnChange", &TChange_velantrio::CD_DESTINO_SAMU_OnChange},
      {"CD_SERV_CLASS_OnChange", &TChange_velantrio::CD_SERV_CLASS_OnChange},
      {"CD_ENCAM_VIGENCIA_OnChange", &TChange_velantrio::CD_ENCAM_VIGENCIA_OnChange},
      {"QTD_LITROS_OnChange", &TChange_velantrio::QTD_LITROS_OnChange},
      {"IMC_OnChange", &TChange_velantrio::IMC_OnChange},
      {"CADPRO_USO_OnChange", &TChange_velantrio::CADPRO_USO_OnChange},
      {"CADPRO_FOnChange", &TChange_velantrio::CADPRO_FOnChange},
      {"QTD_OnChange", &TChange_velantrio::QTD_OnChange},
      {"CalculaIMC_ONCHAGE", &TChange_velantrio::CalculaIMC_ONCHAGE}};
  auto it = regras.find(nome);
  return it == regras.end() ? nullptr : it->second;
}

namespace {

// Finds a dataset of the velantrio data module by name. The callers here test the pointer before
// using it, since a dataset that is not found just means the step does not apply.
TClientDataSet* DatasetVel(std::string_view nome) { return dmVel().Find<TClientDataSet>(nome); }

// Sets the named fields to null and skips names the dataset does not have, so one list can serve
// datasets with different columns.
void LimpaChangeVelantrio(TDataSet& ds, std::initializer_list<const char*> nomes) {
  for (const char* n : nomes)
    if (TField* f = ds.FindField(n)) f->Clear();
}

// --- Procedures ----------------------------------------------------------------

// The procedure's service and classification from PSRV: its only pair, or with
// several the first of the current unit's list that the procedure allows (none
// keeps what the row holds); a procedure without pairs clears both. Codes compare
// as they are stored.
void Verifica_Servico_Classificacao(TField& Sender) {
  // The pairs are read into a local vector and the shared dataset is closed before any field of
  // the row is written, because those writes may start rules that open cdsGet_Data again.
  TClientDataSet& g = dm().cdsGet_Data;
  g.Close();
  g.SetCommandText("SELECT CD_SERVICO, CD_CLASS FROM PSRV WHERE CD_PROCED = :CD_PROCED");
  g.Params.ParamByName("CD_PROCED").SetAsString(Sender.AsString());
  g.Open();
  std::vector<std::pair<std::string, std::string>> pares;
  for (g.First(); !g.Eof(); g.Next())
    pares.emplace_back(g.FieldByName("CD_SERVICO").AsString(), g.FieldByName("CD_CLASS").AsString());
  g.Close();
  TDataSet& ds = Sender.DataSet();
  // No pair for the procedure means that neither code applies, so values left by the previous
  // procedure must go. This differs from the case of several pairs without a match, where the row
  // is left alone.
  if (pares.empty()) {
    LimpaChangeVelantrio(ds, {"CD_SERVICO", "CD_CLASS"});
    return;
  }
  // Stays empty when nothing fits, and then the final block writes nothing. Service and
  // classification travel together as one pair, so a service is never combined with the
  // classification of another pair.
  std::optional<std::pair<std::string, std::string>> escolhido;
  if (pares.size() == 1) {
    escolhido = pares.front();
  } else {
    TClientDataSet& serv = dm().cdsUA_Serv;
    // The order of the unit's list decides, not the order of PSRV. With procedure pairs A/1 and
    // B/2 and a unit list of C/1, B/2, A/1, the choice is B/2. With cdsUA_Serv closed nothing is
    // chosen. The scan moves that dataset's cursor and does not put it back.
    if (serv.Active())
      for (serv.First(); !serv.Eof() && !escolhido; serv.Next()) {
        std::pair<std::string, std::string> p{serv.FieldByName("CD_SERVICO").AsString(),
                                              serv.FieldByName("CD_CLASS").AsString()};
        // Both texts of the pair must be equal character by character, so a class stored as 1 does
        // not match one stored as 001.
        if (std::find(pares.begin(), pares.end(), p) != pares.end()) escolhido = p;
      }
  }
  if (escolhido) {
    DefineSeHouver(ds, "CD_SERVICO", Variant(escolhido->first));
    DefineSeHouver(ds, "CD_CLASS", Variant(escolhido->second));
  }
}

// Does table PR link the procedure to the registration instrument?
bool Validar_Proc_Registro(const std::string& procedimento, const std::string& registro) {
  // Uses cdsGet_Values, not the cdsGet_Data of the service and classification search that
  // CD_PROCED_RAAS_OnChange runs just before it.
  TClientDataSet& v = dm().cdsGet_Values;
  v.Close();
  v.SetCommandText("SELECT CD_PROCED FROM PR WHERE CD_PROCED = :CD_PROCED AND CD_REGISTRO = :CD_REGISTRO");
  v.Params.ParamByName("CD_PROCED").SetAsString(procedimento);
  v.Params.ParamByName("CD_REGISTRO").SetAsString(registro);
  v.Open();
  // Only the presence of a row counts, so repeated links make no difference. The answer is taken
  // before Close, while the result can still be examined.
  bool existe = !v.IsEmpty();
  v.Close();
  return existe;
}

// --- Professionals -------------------------------------------------------------

const char* const kInativo = "Este Profissional está inativo!\rNão é permitido realizar lançamentos para ele!";
const char* const kForaDaUnidade =
    "Este Profissional não está vinculado à unidade atual!\rNão é permitido realizar lançamentos para ele!";

// An inactive professional, or one whose units do not include `unidade`, is
// refused with its message and the code emptied. A professional of no unit passes.
bool ConfereProfissional(TField& Sender, int unidade) {
  TClientDataSet& v = dm().cdsGet_Values;
  v.Close();
  // Gives one row per unit of the professional, each repeating the same CARGO and FLG_ATIVO. The
  // first row is therefore enough for the flag, while Locate goes through the rows for the unit.
  v.SetCommandText(
      "SELECT M.CARGO, M.FLG_ATIVO, UP.CD_UNIDADE FROM CADMEDICO M INNER JOIN UNIDADE_PROF UP "
      "ON UP.CD_MEDICO = M.CD_MEDICO WHERE M.CD_MEDICO = :CD_MEDICO");
  v.Params.ParamByName("CD_MEDICO").SetAsString(Sender.AsString());
  v.Open();
  // Only the letter F, with surrounding blanks ignored, marks someone as inactive; any other
  // content of the flag lets the professional through.
  bool inativo = !v.IsEmpty() && Trim(v.FieldByName("FLG_ATIVO").AsString()) == "F";
  // An empty result counts as linked. Otherwise one matching row is enough: with units 3 and 7 and
  // unidade 7 the professional passes, with unidade 5 not. Locate needs the rows, so it runs
  // before Close.
  bool vinculado = v.IsEmpty() || v.Locate("CD_UNIDADE", Variant(unidade));
  v.Close();
  // Inactivity is looked at first, so someone both inactive and outside the unit gets the message
  // about inactivity.
  const char* recusa = inativo ? kInativo : !vinculado ? kForaDaUnidade : nullptr;
  if (!recusa) return true;
  Mensagem(recusa, 0);
  // The code becomes null and the false result tells the calling rule to stop, so that no
  // specialty or procedure is proposed for a refused professional.
  Sender.Clear();
  return false;
}

// The specialty proposed for the professional: the first posting at the unit,
// else the job; null with neither.
Variant EspecialidadePadrao(TField& Sender, int unidade, TClientDataSet& q) {
  // The query dataset is chosen by the caller, which must pass one whose present contents it no
  // longer needs, as it is closed and reused here.
  q.Close();
  // The posting is a subselect, so the professional's row comes back even without a posting at the
  // unit, with CD_ESPEC null and CARGO still usable. FIRST 1 has no ORDER BY, so with several
  // postings the database determines which one is taken.
  q.SetCommandText(
      "SELECT M.CARGO, (SELECT FIRST 1 UPE.CD_ESPEC FROM UNIDADE_PROF_ESPEC UPE WHERE UPE.CD_MEDICO=M.CD_MEDICO "
      "AND UPE.CD_UNIDADE=:CD_UNIDADE) AS CD_ESPEC FROM CADMEDICO M WHERE M.CD_MEDICO = :CD_MEDICO");
  q.Params.ParamByName("CD_UNIDADE").SetAsInteger(unidade);
  q.Params.ParamByName("CD_MEDICO").SetAsString(Sender.AsString());
  q.Open();
  Variant r = Variant::Null();
  if (!q.IsEmpty()) {
    // With posting 12 and job 30 the result is 12; with no posting it is 30; with both null, or an
    // unknown professional, it stays null.
    if (!q.FieldByName("CD_ESPEC").IsNull()) r = Variant(q.FieldByName("CD_ESPEC").AsString());
    else if (!q.FieldByName("CARGO").IsNull()) r = Variant(q.FieldByName("CARGO").AsString());
  }
  q.Close();
  return r;
}

// Writes the proposed specialty where the dataset has CD_ESPEC; the specialty chosen
// (null when none or the dataset has no CD_ESPEC).
Variant PropoeEspecialidade(TField& Sender, int unidade, TClientDataSet& q) {
  // Checked before the query, so a dataset without CD_ESPEC costs no trip to the database. The
  // null returned also keeps CD_MEDICO_UNIDADE_OnChange from filling in procedures.
  TField* espec = Sender.DataSet().FindField("CD_ESPEC");
  if (!espec) return Variant::Null();
  Variant e = EspecialidadePadrao(Sender, unidade, q);
  // Written even when null, so that the specialty of the professional entered before does not stay
  // beside the new one. The query dataset is already closed by now, leaving it free for a rule
  // that this write may start.
  espec->SetValue(e);
  return e;
}

// One production row per procedure of the professional's posting at the unit and
// specialty: the first goes into the row being inserted, the others into new rows.
void PreencheProcedimentosPadrao(TField& Sender, const Variant& especialidade) {
  // Called only by CD_MEDICO_UNIDADE_OnChange, after the professional has been accepted and the
  // specialty proposed. It works on cdsEnf by name, whatever dataset Sender belongs to.
  TClientDataSet* enf = DatasetVel("cdsEnf");
  TClientDataSet* precro = DatasetVel("cdsPreCro");
  // Nothing is filled without a specialty, when cdsEnf is missing or not inserting, while
  // cdsPreCro is open, or when cdsEnf has a Tag of 2 or more. This function itself sets only 1 and
  // 0, so a higher Tag comes from elsewhere and turns the fill off.
  if (especialidade.IsNull() || !enf || enf->State() != dsInsert || (precro && precro->Active()) || enf->Tag >= 2) return;
  Tdm& d = dm();
  // cdsAux is closed before it receives the new rows, so nothing of an earlier use remains in it.
  d.cdsAux.Close();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TMedico_proced.Get_SQL(3));
  d.cdsGet_Data.Params.ParamByName("CD_UNIDADE").SetAsInteger(UnidadeDaSessao());
  d.cdsGet_Data.Params.ParamByName("CD_MEDICO").SetAsString(Sender.AsString());
  d.cdsGet_Data.Params.ParamByName("CD_ESPEC").SetAsString(especialidade.AsString());
  d.cdsGet_Data.OpenSetDataTo(d.cdsAux);
  // The rows are read first: the rules the fill runs use the session's datasets.
  struct Procedimento {
    // Kept as Variants so that a null column can still be told from an empty text when the rows
    // are written.
    Variant medico, espec, proced, servico, classe;
  };
  std::vector<Procedimento> lista;
  for (d.cdsAux.First(); !d.cdsAux.Eof(); d.cdsAux.Next()) {
    auto v = [&](const char* n) { return d.cdsAux.FieldByName(n).Value(); };
    lista.push_back({v("CD_MEDICO"), v("CD_ESPEC"), v("CD_PROCED"), v("CD_SERVICO"), v("CD_CLASS")});
  }
  // The list now holds everything needed, so cdsAux is free for whatever rules the writes below
  // set off.
  d.cdsAux.Close();
  TField& medico = enf->FieldByName("CD_MEDICO");
  // Turns a code into text but keeps null as null, so that a procedure without service or
  // classification leaves those fields empty instead of holding an empty text.
  auto texto = [](const Variant& v) { return v.IsNull() ? Variant::Null() : Variant(v.AsString()); };
  // Marks cdsEnf as being filled by the program; it goes back to 0 at the end, also when the list
  // is empty.
  enf->Tag = 1;
  for (const Procedimento& p : lista) {
    try {
      // Filling rows must not run this rule again: the plain name lookup meanwhile.
      medico.OnChange = TChange_velantrio::CD_MEDICO_SOLICITANTE_OnChange;
      // The first pass finds the row the user is inserting and uses it. Each successful pass ends
      // in edit state, so the next one appends: three procedures give the original row plus two
      // new ones.
      if (enf->State() != dsInsert) enf->Append();
      // The user's row already has its professional and keeps it; an appended row takes the one
      // from the query. The specialty below is handled in the same way, which preserves the one
      // already proposed.
      if (medico.IsNull() || medico.AsString().empty()) medico.SetValue(p.medico);
      TField& espec = enf->FieldByName("CD_ESPEC");
      if (espec.IsNull() || espec.AsString().empty()) espec.SetValue(p.espec);
      // The procedure goes in before service and classification. If its field carries a procedure
      // rule, that rule picks or clears those two codes by itself, and the posting's own values
      // must be the last ones written.
      enf->FieldByName("CD_PROCED").SetValue(texto(p.proced));
      enf->FieldByName("CD_SERVICO").SetValue(texto(p.servico));
      enf->FieldByName("CD_CLASS").SetValue(texto(p.classe));
      enf->Post();
      // Reopens the row just saved. The last row is thus left open for the user, and the state is
      // no longer dsInsert, which is what makes the next pass append.
      enf->Edit();
    } catch (...) {
      // A procedure that cannot be filled is skipped.
      medico.OnChange = TChange_velantrio::CD_MEDICO_UNIDADE_OnChange;
      enf->Tag = 0;
    }
  }
  // Puts back the unit rule by name instead of a remembered handler; that is correct as long as
  // CD_MEDICO_UNIDADE_OnChange remains the sole caller. Without this line, later changes of the
  // professional would get the plain name lookup and skip the checks.
  medico.OnChange = TChange_velantrio::CD_MEDICO_UNIDADE_OnChange;
  enf->Tag = 0;
}

// --- Patients ------------------------------------------------------------------

void Idade(TField& Sender) {
  // Call it after the patient lookup: it reads the DATANASCIMENTO which that lookup has just put
  // in the row. Datasets without IDADE are left untouched.
  TDataSet& ds = Sender.DataSet();
  TField* idade = ds.FindField("IDADE");
  if (!idade) return;
  // With no patient the age is emptied, so that the previous patient's age does not remain in the
  // row.
  if (Sender.IsNull()) {
    idade->Clear();
    return;
  }
  TField* data = ds.FindField("DATA");
  TField* nascimento = ds.FindField("DATANASCIMENTO");
  // The age is worked out from the row's own DATA, not from the present day. A date column the
  // dataset lacks is passed as an empty text, and CalculaIdade decides what to make of it.
  idade->SetAsInteger(CalculaIdade(data ? data->AsString() : "", nascimento ? nascimento->AsString() : ""));
}

// The patient's record into the session data module's cdsPaciente, for editing.
void CarregaPaciente(TField& Sender) {
  TClientDataSet* paciente = dm().Find<TClientDataSet>("cdsPaciente");
  // With a null code cdsPaciente is not touched and keeps whatever patient it held.
  if (Sender.IsNull() || !paciente) return;
  TUniClientDataSet& g = dm().cdsGet_Data;
  g.Close();
  g.SetCommandText(TCadsocial.Get_SQL(2));
  // The parameters are emptied first, so that a value bound for an earlier query cannot slip into
  // this one through a parameter not set below.
  for (TParam& p : g.Params) p.Clear();
  g.Params.ParamByName("NMATRICULA").SetAsLargeInt(Sender.AsLargeInt());
  // The unit is bound only if the statement has such a parameter, so the text from Get_SQL can
  // name CD_UNIDADE or do without it.
  if (TParam* u = g.Params.FindParam("CD_UNIDADE")) u->SetAsInteger(UnidadeDaSessao());
  g.OpenSetDataTo(*paciente);
  // The test keeps an unknown patient from putting an empty dataset into editing.
  if (!paciente->IsEmpty()) paciente->Edit();
}

// Bookings may be restricted to patients of the unit's municipality. A patient of
// another one is refused: the code is emptied (with the fields its lookup filled),
// so that the booking cannot be saved with it, and the entry ends.
void ConfereMunicipio(TField& Sender, std::string_view agenda) {
  // Only the value S turns the restriction on. An emptied code also ends here, so clearing the
  // field never raises the message.
  if (Sender.IsNull() || dmVel().vBloquear_Municipio_Age != "S") return;
  TClientDataSet& ua = dm().cdsUA;
  std::string unidade = ua.Active() && !ua.IsEmpty() ? Trim(ua.FieldByName("CD_MUNICIPIO").AsString()) : "";
  // If the unit's own municipality is not known there is nothing to compare with, and the patient
  // is accepted.
  if (unidade.empty()) return;
  TDataSet* booking = DatasetVel(agenda);
  // The named booking dataset is preferred; if it is missing or closed, the row being changed
  // supplies the municipality instead.
  if (!booking || !booking->Active()) booking = &Sender.DataSet();
  TField* municipio = booking->FindField("CD_MUNICIPIO");
  // With unit 100, a patient of 100 passes and one of 200 does not. A missing field or an empty
  // municipality is refused too, since it does not equal the unit's. The value compared comes from
  // the lookup, which is why the rules run that first.
  if (municipio && Trim(municipio->AsString()) == unidade) return;
  Mensagem("Este paciente pertence a outro município! Verifique no cadastro...", 1);
  // Must come before the throw, as nothing after the throw runs. For the same reason the booking
  // rules call this check as their last step.
  Sender.Clear();
  throw EAbort();
}

// --- Stock products --------------------------------------------------------------

struct Produto {
  // A product the query does not find is returned like this: empty texts and a null price. Callers
  // get no other sign that it was missing.
  std::string disc1, unid1, aplicacao;
  Variant preco = Variant::Null();
};

// Reads the product as seen from the session's unit and returns it by value, so the result
// outlives the query. The caller names the scratch dataset, which is closed again before returning
// and may then be reused at once.
Produto ProdutoComEstoque(TField& Sender, TClientDataSet& q) {
  q.Close();
  q.SetCommandText(TCadest.Get_SQL(3));
  q.Params.ParamByName("CD_UNIDADE").SetAsInteger(UnidadeDaSessao());
  q.Params.ParamByName("CADPRO").SetAsString(Sender.AsString());
  q.Open();
  Produto p;
  if (!q.IsEmpty()) {
    p.disc1 = q.FieldByName("DISC1").AsString();
    p.unid1 = q.FieldByName("UNID1").AsString();
    p.aplicacao = q.FieldByName("CD_APLICACAO").AsString();
    p.preco = q.FieldByName("VAUNVEN").Value();
  }
  q.Close();
  return p;
}

// Overwrites the description and the unit of measure even with empty texts, so that an unknown
// product does not keep the former one's. The application is a code, so an empty one is stored as
// null.
void EscreveProduto(TDataSet& ds, const Produto& p) {
  DefineSeHouver(ds, "DISC1", Variant(p.disc1));
  DefineSeHouver(ds, "UNID1", Variant(p.unid1));
  DefineSeHouver(ds, "CD_APLICACAO", p.aplicacao.empty() ? Variant::Null() : Variant(p.aplicacao));
}

// The patient's last withdrawal of the product up to the prescription date, and
// the day from which a new withdrawal is due.
void HistoricoRetirada(TDataSet& item) {
  // The product comes from the item, while the patient and the prescription date come from the
  // open header cdsRec. If cdsRec is not open the item is left as it is.
  TClientDataSet* rec = DatasetVel("cdsRec");
  if (!rec || !rec->Active()) return;
  TField& cadpro = item.FieldByName("CADPRO");
  TField& paciente = rec->FieldByName("NMATRICULA");
  TField& receita = rec->FieldByName("DT_RECEITA");
  // All three values are needed for the search. With one missing, the function returns without
  // clearing the history fields, which keep their present contents.
  if (cadpro.IsNull() || paciente.IsNull() || receita.IsNull()) return;
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TRequisicao.Get_SQL(3));
  d.cdsGet_Data.Params.ParamByName("NMATRICULA").SetAsLargeInt(paciente.AsLargeInt());
  d.cdsGet_Data.Params.ParamByName("CADPRO").SetAsString(cadpro.AsString());
  d.cdsGet_Data.Params.ParamByName("DATAS").SetAsDate(receita.AsDateTime());
  d.cdsGet_Data.Params.ParamByName("NUMERO").SetAsString("0000000");
  // The query belongs to cdsGet_Data but its rows are read from cdsGet_Values, so neither may hold
  // anything the calling rule still needs. CADPRO_ROnChange has its product in a local by this
  // point.
  d.cdsGet_Data.OpenSetDataTo(d.cdsGet_Values);
  TClientDataSet& h = d.cdsGet_Values;
  if (h.IsEmpty()) {
    h.Close();
    // No earlier withdrawal: the six history fields are emptied, so that figures of the product
    // chosen before are not taken for this one's. Columns the item lacks are skipped.
    LimpaChangeVelantrio(item, {"HDT_ULT_RETIRADA", "HPOSOLOGIA", "HQUANTIDADE", "HDOSE_DIARIA", "HDIAS", "HDATA_LIBERAR"});
    return;
  }
  // The four values are copied and the dataset closed before the item is written, because each
  // write may start a rule that reuses cdsGet_Values.
  Variant data = h.FieldByName("DATAS").Value(), posologia = h.FieldByName("POSOLOGIA").Value(),
          quantidade = h.FieldByName("QUAN2").Value(), dose = h.FieldByName("DOSE_DIARIA").Value();
  h.Close();
  item.FieldByName("HDT_ULT_RETIRADA").SetValue(data);
  item.FieldByName("HPOSOLOGIA").SetValue(posologia);
  item.FieldByName("HQUANTIDADE").SetValue(quantidade);
  item.FieldByName("HDOSE_DIARIA").SetValue(dose);
  TField& ultima = item.FieldByName("HDT_ULT_RETIRADA");
  // Date-times count in days, so the difference is the number of days since the last withdrawal,
  // with the part of a day cut off. Prescribed on 20 March after a withdrawal on 5 March gives 15.
  item.FieldByName("HDIAS").SetAsInteger(static_cast<int>(std::trunc(receita.AsDateTime() - ultima.AsDateTime())));
  TField& liberar = item.FieldByName("HDATA_LIBERAR");
  try {
    double diaria = item.FieldByName("HDOSE_DIARIA").AsFloat();
    // A daily dose of zero or less gives no duration and would spoil the division, so no release
    // date is set.
    if (diaria <= 0) {
      liberar.Clear();
    } else {
      // Only whole days of treatment count: 30 units at 4 a day are 7.5 days, cut to 7, so a
      // withdrawal on 1 March allows the next one from 8 March.
      double dias = std::trunc(item.FieldByName("HQUANTIDADE").AsFloat() / diaria);
      liberar.SetAsDateTime(ultima.AsDateTime() + dias);
    }
  } catch (...) {
    // If the dose, quantity or date cannot be read as a number, the release date is left null and
    // the change of product still goes through.
    liberar.Clear();
  }
}

// Numbers as the fields hold them, or as their texts read in the process's format.
std::optional<double> Numero(const TField& f) {
  // Null and unreadable text both give an empty optional, and the caller decides what that means:
  // QTD_LITROS_OnChange takes it as zero, IMC_OnChange leaves its message alone.
  if (f.IsNull()) return std::nullopt;
  // A numeric field is read directly, which avoids going through text and the decimal separator of
  // the process.
  if (IsNumericType(f.DataType())) return f.AsFloat();
  double v = 0;
  if (!TryStrToFloat(Trim(f.AsString()), v)) return std::nullopt;
  return v;
}

}  // namespace

// A replaceable function, so the way the warning is shown can be changed without touching the
// rule. Leaving it empty silences the warning, because CD_ENCAM_VIGENCIA_OnChange tests it before
// the call. It receives the referral row after the previous guide and the release date have been
// written there.
std::function<void(TDataSet&)> TChange_velantrio::AvisoEncaminhamentoBloqueado = [](TDataSet& enc) {
  // Reads with FieldByName, so the row must have the columns named in the text; the rule that
  // calls this has just written the four about the previous guide.
  auto t = [&](const char* n) { return enc.FieldByName(n).AsString(); };
  MensagemIcone("Este procedimento ainda não está liberado!!!\r\rTipo: " + t("DESCRICAO") + "\rVigência: " + t("VIGENCIA") +
                    " dias\rÚltima guia: " + t("ULTIMA_GUIA") + " de " + t("ULTIMA_DATA") + " (" + t("ULTIMA_STATUS") +
                    ")\rLiberação: " + t("PROXIMA_DATA"),
                mtWarning);
};

// --- Procedure rules ---------------------------------------------------------------

void TChange_velantrio::CD_PROCED_OnChange(TField& Sender) {
  // The lookup comes before the null test, so it also runs for an emptied code. The steps after
  // the test apply only to a procedure that is present.
  ValidaCampoLookup(LinhaChangeVelantrio("CD_PROCED_OnChange"), Sender);
  if (Sender.IsNull()) return;
  TDataSet& ds = Sender.DataSet();
  // CD_CLASS tells whether the dataset records a classification at all; without it the two
  // queries' worth of work on services is skipped.
  if (ds.FindField("CD_CLASS")) Verifica_Servico_Classificacao(Sender);
  // Both values are set again with each new procedure, replacing what the row held, so a group or
  // flag from the previous procedure does not carry over.
  DefineSeHouver(ds, "CD_GRUPOATEND", Variant("00"));
  DefineSeHouver(ds, "FLG_RAAS", Variant("N"));
}

// Like CD_PROCED_OnChange, but FLG_RAAS is decided by the procedure instead of being fixed at N.
// The flag is written through FieldByName, so this rule is meant for datasets that have that
// column.
void TChange_velantrio::CD_PROCED_RAAS_OnChange(TField& Sender) {
  ValidaCampoLookup(LinhaChangeVelantrio("CD_PROCED_RAAS_OnChange"), Sender);
  if (Sender.IsNull()) return;
  TDataSet& ds = Sender.DataSet();
  if (ds.FindField("CD_CLASS")) Verifica_Servico_Classificacao(Sender);
  // A row in PR that joins the procedure to registration AA gives S; no such row gives N. The flag
  // is thus recalculated with each procedure and never left over from the last one.
  ds.FieldByName("FLG_RAAS").SetAsString(Validar_Proc_Registro(Sender.AsString(), "AA") ? "S" : "N");
  DefineSeHouver(ds, "CD_GRUPOATEND", Variant("00"));
}

// The table row for this rule puts the looked-up CD_PROCED into COD_SUS, and from there it is
// copied to the row's CD_PROCED. The lookup must therefore run first. A null COD_SUS leaves
// CD_PROCED as it was.
void TChange_velantrio::ID_PROCED_OnChange(TField& Sender) {
  ValidaCampoLookup(LinhaChangeVelantrio("ID_PROCED_OnChange"), Sender);
  TDataSet& ds = Sender.DataSet();
  TField* sus = ds.FindField("COD_SUS");
  if (sus && !sus->IsNull()) ds.FieldByName("CD_PROCED").SetAsString(sus->AsString());
}

// Takes CD_PROCED from PROCED_AMB instead of the COD_SUS that the lookup fills. Unlike
// ID_PROCED_OnChange, it writes the result even when null, so a procedure with no entry there
// empties CD_PROCED.
void TChange_velantrio::ID_PROCED_POS_OnChange(TField& Sender) {
  ValidaCampoLookup(LinhaChangeVelantrio("ID_PROCED_POS_OnChange"), Sender);
  TClientDataSet& v = dm().cdsGet_Values;
  v.Close();
  v.SetCommandText("SELECT COD_AMB_CADPROCED FROM PROCED_AMB WHERE ID_PROCED = :ID_PROCED");
  // A null procedure is searched as 0, so the query still runs and, if no row has that number, the
  // code is emptied by the same path as for an unknown procedure.
  v.Params.ParamByName("ID_PROCED").SetAsLargeInt(Sender.IsNull() ? 0 : Sender.AsLargeInt());
  v.Open();
  Variant sus = v.IsEmpty() ? Variant::Null() : v.FieldByName("COD_AMB_CADPROCED").Value();
  v.Close();
  Sender.DataSet().FieldByName("CD_PROCED").SetValue(sus);
}

// The key here is a pair of fields, which is why the rule has its own query and no row in the
// lookup table. It reads both fields by name, so it works the same whichever of the two has
// changed.
void TChange_velantrio::CD_SERV_CLASS_OnChange(TField& Sender) {
  TDataSet& ds = Sender.DataSet();
  TField& servico = ds.FieldByName("CD_SERVICO");
  TField& classe = ds.FieldByName("CD_CLASS");
  // The pair is checked only when both halves are filled. Until then the user may still be typing
  // the second code, and a message would come too early.
  if (!servico.IsNull() && !servico.AsString().empty() && !classe.IsNull() && !classe.AsString().empty()) {
    TClientDataSet& v = dm().cdsGet_Values;
    v.Close();
    v.SetCommandText(TTu_serv_class.Get_SQL(2));
    v.Params.ParamByName("CD_SERVICO").SetAsString(servico.AsString());
    v.Params.ParamByName("CD_CLASS").SetAsString(classe.AsString());
    v.Open();
    Variant de = v.IsEmpty() ? Variant::Null() : v.FieldByName("DE_CLASS").Value();
    // Kept apart from the description, because a pair that exists with a null DE_CLASS is valid
    // and must not bring up the message.
    bool achou = !v.IsEmpty();
    v.Close();
    if (achou) {
      DefineSeHouver(ds, "DE_CLASS", de);
    } else {
      // An unknown pair loses its description but keeps the two codes, so the user can see and
      // correct what was typed.
      LimpaChangeVelantrio(ds, {"DE_CLASS"});
      Mensagem("Código do Serviço/Classificação inválido!", 2);
    }
    return;
  }
  // An incomplete pair has no description, so the old one is removed without a message.
  LimpaChangeVelantrio(ds, {"DE_CLASS"});
  // A class made only of blanks becomes null. The null test in front stops the clearing from being
  // repeated if it starts this rule again.
  if (!classe.IsNull() && Trim(classe.AsString()).empty()) classe.Clear();
}

// A true result from CompletaCodigoBairro ends the rule before the lookup; only with false is the
// code validated against the table here.
void TChange_velantrio::CD_BAIRRO_OnChange(TField& Sender) {
  if (CompletaCodigoBairro(Sender)) return;
  ValidaCampoLookup(LinhaChangeVelantrio("CD_BAIRRO_OnChange"), Sender);
}

// --- Professional rules ------------------------------------------------------------

void TChange_velantrio::CD_MEDICO_OnChange(TField& Sender) {
  // The form without a unit: it checks that the professional is active but not where they work,
  // and takes the specialty from the job alone. Rules that depend on the unit go through
  // ConfereProfissional instead.
  ValidaCampoLookup(LinhaChangeVelantrio("CD_MEDICO_OnChange"), Sender);
  // Tests for empty text as well as null, because the refusal below writes an empty text into this
  // same field and must not set off another query or message.
  if (Sender.IsNull() || Sender.AsString().empty()) return;
  TClientDataSet& v = dm().cdsGet_Values;
  v.Close();
  v.SetCommandText("SELECT CARGO, FLG_ATIVO FROM CADMEDICO WHERE CD_MEDICO = :CD_MEDICO");
  v.Params.ParamByName("CD_MEDICO").SetAsString(Sender.AsString());
  v.Open();
  // Both values are taken to locals and the dataset closed before the message and the field
  // writes, during which other rules may use cdsGet_Values.
  bool inativo = !v.IsEmpty() && Trim(v.FieldByName("FLG_ATIVO").AsString()) == "F";
  std::string cargo = v.IsEmpty() ? "" : v.FieldByName("CARGO").AsString();
  v.Close();
  if (inativo) {
    Mensagem(kInativo, 0);
    Sender.SetAsString("");
    return;
  }
  // The job code is proposed as specialty. If the professional is not in CADMEDICO the text is
  // empty, and that empty text is what gets passed on.
  DefineSeHouver(Sender.DataSet(), "CD_ESPEC", Variant(cargo));
}

// Full chain for a professional at the session's unit: name lookup, check, specialty, procedures.
// The order matters, since the check may empty the code and the procedures are searched by the
// specialty just proposed.
void TChange_velantrio::CD_MEDICO_UNIDADE_OnChange(TField& Sender) {
  ValidaCampoLookup(LinhaChangeVelantrio("CD_MEDICO_UNIDADE_OnChange"), Sender);
  if (Sender.IsNull() || !ConfereProfissional(Sender, UnidadeDaSessao())) return;
  Variant espec = PropoeEspecialidade(Sender, UnidadeDaSessao(), dm().cdsGet_Data);
  PreencheProcedimentosPadrao(Sender, espec);
}

// Makes the same check and specialty proposal as CD_MEDICO_UNIDADE_OnChange but ignores the
// specialty returned, as no procedures are filled in here.
void TChange_velantrio::cdsPasAcoCD_MEDICO_UNIDADE_OnChange(TField& Sender) {
  ValidaCampoLookup(LinhaChangeVelantrio("cdsPasAcoCD_MEDICO_UNIDADE_OnChange"), Sender);
  if (Sender.IsNull() || !ConfereProfissional(Sender, UnidadeDaSessao())) return;
  PropoeEspecialidade(Sender, UnidadeDaSessao(), dm().cdsGet_Values);
}

void TChange_velantrio::CD_MEDICO_UNIDADE_FA_OnChange(TField& Sender) {
  ValidaCampoLookup(LinhaChangeVelantrio("CD_MEDICO_UNIDADE_FA_OnChange"), Sender);
  if (Sender.IsNull()) return;
  // The encounter's own unit: an encounter of another unit takes that unit's staff.
  TField* u = Sender.DataSet().FindField("CD_UNIDADE");
  // A missing or null unit becomes 0. A professional with registered units then passes only if 0
  // is among them, while one with no unit is accepted as usual.
  int unidade = u && !u->IsNull() ? u->AsInteger() : 0;
  if (!ConfereProfissional(Sender, unidade)) return;
  PropoeEspecialidade(Sender, unidade, dm().cdsGet_Values);
}

// Checks only: nothing is proposed, so the result of ConfereProfissional can be ignored, and a
// refused code has already been emptied by it.
void TChange_velantrio::CD_MEDICO_COMP_OnChange(TField& Sender) {
  ValidaCampoLookup(LinhaChangeVelantrio("CD_MEDICO_COMP_OnChange"), Sender);
  if (!Sender.IsNull()) ConfereProfissional(Sender, UnidadeDaSessao());
}

// The same check as for CD_MEDICO_COMP_OnChange; the difference lies in the table row, which also
// brings FLG_GENERICO and fills NOME_COMP.
void TChange_velantrio::CD_MEDICO_GENERICO_OnChange(TField& Sender) {
  ValidaCampoLookup(LinhaChangeVelantrio("CD_MEDICO_GENERICO_OnChange"), Sender);
  if (!Sender.IsNull()) ConfereProfissional(Sender, UnidadeDaSessao());
}

// Fills in an occupation code and does not test whether the professional is active or belongs to
// the unit.
void TChange_velantrio::CD_MEDICO_COLETIVA_OnChange(TField& Sender) {
  ValidaCampoLookup(LinhaChangeVelantrio("CD_MEDICO_COLETIVA_OnChange"), Sender);
  if (Sender.IsNull()) return;
  TClientDataSet& v = dm().cdsGet_Values;
  v.Close();
  // One query brings both candidates side by side. The left joins keep the professional's row when
  // the job or the posting has no matching specialty, leaving that candidate null.
  v.SetCommandText(
      "SELECT EC.CD_CBO AS CBO_CARGO, (SELECT FIRST 1 EE.CD_CBO FROM UNIDADE_PROF_ESPEC UPE LEFT JOIN ESPECIALIDADES EE "
      "ON EE.CD_ESPEC=UPE.CD_ESPEC WHERE UPE.CD_MEDICO=M.CD_MEDICO AND UPE.CD_UNIDADE = :CD_UNIDADE) AS CBO_ESPEC "
      "FROM CADMEDICO M LEFT JOIN ESPECIALIDADES EC ON EC.CD_ESPEC=M.CARGO WHERE M.CD_MEDICO = :CD_MEDICO");
  v.Params.ParamByName("CD_UNIDADE").SetAsInteger(UnidadeDaSessao());
  v.Params.ParamByName("CD_MEDICO").SetAsString(Sender.AsString());
  v.Open();
  // Here the job's CBO comes before the posting's.
  Variant cbo = Variant::Null();
  // With job CBO 10 and posting CBO 20 the result is 10; with the job's null it is 20. This is the
  // reverse of EspecialidadePadrao, where the posting wins over the job.
  if (!v.IsEmpty())
    cbo = !v.FieldByName("CBO_CARGO").IsNull() ? v.FieldByName("CBO_CARGO").Value() : v.FieldByName("CBO_ESPEC").Value();
  v.Close();
  // Passed on even when null, so that the code of the professional entered before is not meant to
  // survive the change.
  DefineSeHouver(Sender.DataSet(), "CD_CBO", cbo);
}

// --- Patient rules -----------------------------------------------------------------

void TChange_velantrio::cdsProdNMATRICULA_OnChange(TField& Sender) {
  // The lookup must come first: it fills DATANASCIMENTO, from which Idade then works out the age.
  ValidaCampoLookup(LinhaChangeVelantrio("cdsProdNMATRICULA_OnChange"), Sender);
  Idade(Sender);
}

void TChange_velantrio::cdsSADTNMATRICULA_OnChange(TField& Sender) {
  // Lookup before age here too; this rule's table row differs from the cdsProd one in leaving out
  // FLG_FLUTUANTE.
  ValidaCampoLookup(LinhaChangeVelantrio("cdsSADTNMATRICULA_OnChange"), Sender);
  Idade(Sender);
}

// Public way in to CarregaPaciente, which sits in the unnamed namespace and cannot be called from
// other sources.
void TChange_velantrio::CarregaPacienteSessao(TField& NMATRICULA) { CarregaPaciente(NMATRICULA); }

// Besides filling the row and the age, it loads the patient's record into cdsPaciente, where it is
// left open for editing together with this row.
void TChange_velantrio::cdsFicAteNMATRICULA_OnChange(TField& Sender) {
  ValidaCampoLookup(LinhaChangeVelantrio("cdsFicAteNMATRICULA_OnChange"), Sender);
  Idade(Sender);
  CarregaPaciente(Sender);
}

// The municipality check has to be the last step, as it may throw and end the entry. It also
// depends on the lookup, which writes the patient's CD_MUNICIPIO into the row.
void TChange_velantrio::cdsAgeConNMATRICULA_OnChange(TField& Sender) {
  ValidaCampoLookup(LinhaChangeVelantrio("cdsAgeConNMATRICULA_OnChange"), Sender);
  CarregaPaciente(Sender);
  ConfereMunicipio(Sender, "cdsAgeCon");
}

// Same sequence as cdsAgeConNMATRICULA_OnChange, comparing the municipality in the exam booking
// dataset.
void TChange_velantrio::cdsAgeExaNMATRICULA_OnChange(TField& Sender) {
  ValidaCampoLookup(LinhaChangeVelantrio("cdsAgeExaNMATRICULA_OnChange"), Sender);
  CarregaPaciente(Sender);
  ConfereMunicipio(Sender, "cdsAgeExa");
}

// --- Referral type -----------------------------------------------------------------

void TChange_velantrio::CD_ENCAM_VIGENCIA_OnChange(TField& Sender) {
  // Works in two stages: it first copies the settings of the referral type into the row, then, for
  // a new referral with a waiting period, finds the patient's latest guide of that type and warns
  // if the new one comes too soon.
  if (Sender.IsNull()) return;
  Tdm& d = dm();
  TDataSet& enc = Sender.DataSet();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TTipoenca.Get_SQL(2));
  d.cdsGet_Data.Params.ParamByName("CD_ENCAM").SetAsLargeInt(Sender.AsLargeInt());
  // The type is read from cdsValidacao and the last guide from cdsRetorno, while cdsGet_Data
  // serves only to run both queries.
  d.cdsGet_Data.OpenSetDataTo(d.cdsValidacao);
  TClientDataSet& tipo = d.cdsValidacao;
  // An unknown type is reported and its code emptied. The null test at the top makes the rule
  // harmless if emptying the field starts it again.
  if (tipo.IsEmpty()) {
    tipo.Close();
    Mensagem("Tipo de encaminhamento não Cadastrado!", 1);
    Sender.Clear();
    return;
  }
  Variant descricao = tipo.FieldByName("DESCRICAO").Value(), layout = tipo.FieldByName("LAYOUT").Value(),
          hipotese = tipo.FieldByName("FLAG_EXIGE_HIPOTESE").Value();
  // A null period becomes 0, which the test below takes as no waiting time.
  int vigencia = tipo.FieldByName("VIGENCIA").IsNull() ? 0 : tipo.FieldByName("VIGENCIA").AsInteger();
  tipo.Close();
  DefineSeHouver(enc, "DESCRICAO", descricao);
  DefineSeHouver(enc, "LAYOUT", layout);
  DefineSeHouver(enc, "FLAG_EXIGE_HIPOTESE", hipotese);
  DefineSeHouver(enc, "VIGENCIA", Variant(vigencia));
  TField& paciente = enc.FieldByName("NMATRICULA");
  // The search for an earlier guide applies only to a row being inserted with its patient already
  // entered; when editing, the referral would otherwise be compared with itself. The four fields
  // about the last guide are not touched on this exit.
  if (vigencia <= 0 || paciente.IsNull() || enc.State() != dsInsert) return;
  d.cdsGet_Data.Close();
  // Sorting by date downwards with FIRST 1 gives the latest guide of this patient and type. The
  // left join keeps a guide whose status has no row in ENCA_STATUS, with a null description.
  d.cdsGet_Data.SetCommandText(
      "SELECT FIRST 1 E.ID_GUIA_ENCA, E.DT_GUIA_ENCA, S.DE_ENCA_STATUS FROM ENCAMINHAMENTO E "
      "LEFT JOIN ENCA_STATUS S ON S.ID_ENCA_STATUS=E.ID_ENCA_STATUS WHERE (E.NMATRICULA=:NMATRICULA) "
      "AND (E.CD_ENCAM=:CD_ENCAM) ORDER BY E.DT_GUIA_ENCA DESC ");
  d.cdsGet_Data.Params.ParamByName("NMATRICULA").SetAsLargeInt(paciente.AsLargeInt());
  d.cdsGet_Data.Params.ParamByName("CD_ENCAM").SetAsLargeInt(Sender.AsLargeInt());
  d.cdsGet_Data.OpenSetDataTo(d.cdsRetorno);
  TClientDataSet& ultima = d.cdsRetorno;
  if (ultima.IsEmpty()) {
    ultima.Close();
    // First referral of this type for the patient: whatever an earlier choice of type left in
    // these fields is removed, and no warning is due.
    LimpaChangeVelantrio(enc, {"ULTIMA_GUIA", "ULTIMA_DATA", "ULTIMA_STATUS", "PROXIMA_DATA"});
    return;
  }
  Variant guia = ultima.FieldByName("ID_GUIA_ENCA").Value(), data = ultima.FieldByName("DT_GUIA_ENCA").Value(),
          status = ultima.FieldByName("DE_ENCA_STATUS").Value();
  ultima.Close();
  // Must be written before the warning is called, since its text reads them from the row.
  // PROXIMA_DATA is calculated from the ULTIMA_DATA stored here.
  enc.FieldByName("ULTIMA_GUIA").SetValue(guia);
  enc.FieldByName("ULTIMA_DATA").SetValue(data);
  enc.FieldByName("ULTIMA_STATUS").SetValue(status);
  TField& proxima = enc.FieldByName("PROXIMA_DATA");
  TField& ultimaData = enc.FieldByName("ULTIMA_DATA");
  // The period is added in days: a last guide of 10 March with 30 days gives 9 April. Without a
  // date for the last guide there is no release date, and so no warning.
  if (ultimaData.IsNull()) proxima.Clear();
  else proxima.SetAsDateTime(ultimaData.AsDateTime() + vigencia);
  // A new referral dated exactly on the release date passes without a warning, an earlier one does
  // not. A referral with no date yet is treated as too early.
  TField& nova = enc.FieldByName("DT_GUIA_ENCA");
  // Whichever way the warning closes, the referral goes on unchanged.
  if (!proxima.IsNull() && (nova.IsNull() || nova.AsDateTime() < proxima.AsDateTime()) && AvisoEncaminhamentoBloqueado)
    AvisoEncaminhamentoBloqueado(enc);
}

// --- Prescription items ------------------------------------------------------------

void TChange_velantrio::CADPRO_ROnChange(TField& Sender) {
  // An emptied code stops here. This matters because the product and medicine rules clear each
  // other's code: without the test, clearing one could come back and clear the other.
  if (Sender.IsNull()) return;
  ValidaCampoLookup(LinhaChangeVelantrio("CADPRO_ROnChange"), Sender);
  TDataSet& item = Sender.DataSet();
  // An item names either a stock product or a medicine from the other list, so choosing a product
  // removes the medicine code.
  LimpaChangeVelantrio(item, {"CD_MEDICAMENTO"});
  Produto p = ProdutoComEstoque(Sender, dm().cdsGet_Data);
  // Comes after the general lookup, so the values from the query made for the session's unit
  // replace those the lookup put in the same fields.
  EscreveProduto(item, p);
  DefineSeHouver(item, "VLR_UNITARIO", p.preco);
  // Last, because it reuses both scratch datasets and reads CADPRO from the item. The product is
  // already held in a local, so nothing is lost.
  HistoricoRetirada(item);
}

// Shorter form of CADPRO_ROnChange, without price or withdrawal history. It has no table lookup
// and shows no message of its own, so an unknown product just leaves the description and unit
// empty.
void TChange_velantrio::CADPRO_FOnChange(TField& Sender) {
  if (Sender.IsNull()) return;
  TDataSet& item = Sender.DataSet();
  LimpaChangeVelantrio(item, {"CD_MEDICAMENTO"});
  EscreveProduto(item, ProdutoComEstoque(Sender, dm().cdsGet_Values));
}

void TChange_velantrio::CD_MEDICAMENTO_MOnChange(TField& Sender) {
  if (Sender.IsNull()) return;
  // The product code is cleared before the lookup, so that the medicine's texts are written last.
  // CADPRO_POnChange, unlike the R and F forms, runs its lookup even for a null code, and its
  // effect must not come after them.
  LimpaChangeVelantrio(Sender.DataSet(), {"CADPRO"});
  ValidaCampoLookup(LinhaChangeVelantrio("CD_MEDICAMENTO_MOnChange"), Sender);
}

void TChange_velantrio::CD_MEDICAMENTO_ROnChange(TField& Sender) {
  if (Sender.IsNull()) return;
  // Product cleared first, then the medicine looked up, in the same order as
  // CD_MEDICAMENTO_MOnChange.
  LimpaChangeVelantrio(Sender.DataSet(), {"CADPRO"});
  ValidaCampoLookup(LinhaChangeVelantrio("CD_MEDICAMENTO_ROnChange"), Sender);
}

void TChange_velantrio::CD_MEDICAMENTO_FOnChange(TField& Sender) {
  if (Sender.IsNull()) return;
  // The same exclusion of the stock product; this rule's table row fills only the description and
  // the unit, not the application code.
  LimpaChangeVelantrio(Sender.DataSet(), {"CADPRO"});
  ValidaCampoLookup(LinhaChangeVelantrio("CD_MEDICAMENTO_FOnChange"), Sender);
}

// Passes straight on to the rule of the same name in TChange_principal; its own definition gives
// Regra a function to hand out under this class.
void TChange_velantrio::CADPRO_USO_OnChange(TField& Sender) { TChange_principal::CADPRO_USO_OnChange(Sender); }

void TChange_velantrio::QTD_OnChange(TField& Sender) {
  TDataSet& ds = Sender.DataSet();
  TField& qtd = ds.FieldByName("QTD");
  TField& unitario = ds.FieldByName("VLR_UNITARIO");
  // With either factor missing no total can be formed, and VLR_TOTAL keeps its present value
  // instead of being emptied.
  if (qtd.IsNull() || unitario.IsNull()) return;
  // Rounded to four decimals, so 1.5 at 0.33335 gives 0.500025, stored as 0.5.
  double total = ArredondaDecimais(4, qtd.AsFloat() * unitario.AsFloat());
  TField& vlr = ds.FieldByName("VLR_TOTAL");
  // The stored total is rounded in the same way before comparing, so tiny binary differences do
  // not count as a change. Skipping an equal value avoids marking the row as changed and starting
  // further rules for nothing.
  if (!vlr.IsNull() && ArredondaDecimais(4, vlr.AsFloat()) == total) return;
  vlr.SetAsFloat(total);
}

// --- Trip expenses and body measurements --------------------------------------------

void TChange_velantrio::QTD_LITROS_OnChange(TField& Sender) {
  TDataSet& ds = Sender.DataSet();
  if (Trim(ds.FieldByName("FLG_COMBUSTIVEL").AsString()) != "S") {
    // Litres make sense only for a fuel expense, so for other types they are emptied. The null
    // test keeps the clearing from starting this rule over and over.
    if (!Sender.IsNull()) Sender.Clear();
    return;
  }
  TField& unitario = ds.FieldByName("VLR_UNITARIO");
  // Null or unreadable litres stay at 0 and fall into the branch that sets the unit price to 0.
  double litros = 0;
  std::optional<double> l = Numero(Sender);
  if (l) litros = *l;
  TField& total = ds.FieldByName("VLR_TOTAL");
  // The unit price follows from the total, so 200 for 40 litres gives 5. Zero litres, a number
  // that is not finite or a missing total gives 0, which keeps an endless or undefined value out
  // of the field.
  if (litros == 0 || !std::isfinite(litros) || total.IsNull()) unitario.SetAsFloat(0);
  else unitario.SetAsFloat(total.AsFloat() / litros);
}

void TChange_velantrio::IMC_OnChange(TField& Sender) {
  // The classification is a help to the reader, so a failure here, such as a dataset without
  // MSG_IMC, is swallowed and the entry goes on.
  try {
    if (Sender.AsString().empty()) return;
    std::optional<double> imc = Numero(Sender);
    // An index that cannot be read as a number leaves the message already shown unchanged.
    if (imc) Sender.DataSet().FieldByName("MSG_IMC").SetAsString(ClassificaIMC(*imc));
  } catch (...) {
  }
}

void TChange_velantrio::CalculaIMC_ONCHAGE(TField& Sender) {
  // Sender serves only for this test and to reach the row; weight and height are both read by
  // name, so the rule can hang on either field.
  if (Sender.IsNull()) return;
  try {
    TDataSet& ds = Sender.DataSet();
    std::optional<std::string> imc =
        CalculaIMCTexto(ds.FieldByName("PESO").AsString(), ds.FieldByName("ESTATURA").AsString());
    // The result has three forms: none leaves IMC as it is, an empty text clears it, and any other
    // text is written.
    if (!imc) return;
    // If the IMC field carries IMC_OnChange, this write also brings the classification message up
    // to date.
    TField& f = ds.FieldByName("IMC");
    if (imc->empty()) f.Clear();
    else f.SetAsString(*imc);
  } catch (...) {
  }
}

}  // namespace vel
