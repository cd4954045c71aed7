#include "model/u_classe_dadosmunicipios.h"

#include "model/u_classe_caduni.h"
#include "platform/db/dataset.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CONT", .rotulo = "Código", .obrigatorio = true, .restricao = "VALUE IS NOT NULL", .padrao = "1"},
    {.campo = "CLIENTE", .rotulo = "Cliente", .restricao = "VALUE IS NOT NULL"},
    {.campo = "MUNICIPIO", .rotulo = "Município"},
    {.campo = "ENDERECO", .rotulo = "Endereço"},
    {.campo = "BAIRRO", .rotulo = "Bairro"},
    {.campo = "CEP", .rotulo = "CEP", .mascara = "99999\\-999;1;_"},
    {.campo = "ESTADO", .rotulo = "UF"},
    {.campo = "FONE", .rotulo = "Telefone", .mascara = "!\\(999\\)9999-9999;1;_"},
    {.campo = "FAX", .rotulo = "FAX", .mascara = "!\\(999\\)9999-9999;1;_"},
    {.campo = "CGC", .rotulo = "CNPJ", .mascara = "!99.999.999/9999-99;1;_"},
    {.campo = "SITE", .rotulo = "Endereço eletrônico"},
    {.campo = "EMAIL", .rotulo = "Email"},
    {.campo = "FA_IMP", .rotulo = "Tipo Impressão da F.A."},
    {.campo = "FLAG_ARREDONDA_EXAME", .rotulo = "Arredondar Resultado Exame"},
    {.campo = "FLAG_ATU_HORA_FA", .rotulo = "Atualizar Hora da F.A. na impressão"},
    {.campo = "FLAG_BLOQUEAR_MEDICAMENTOS", .rotulo = "Bloquear Medicamentos"},
    {.campo = "SENHA_LIBERAR_MED", .rotulo = "Senha Liberação Medicamentos"},
    {.campo = "FLAG_RETORNO_1", .rotulo = "Tipo Retorno"},
    {.campo = "FLAG_RETORNO_2", .rotulo = "Período Retorno"},
    {.campo = "FLAG_RETORNO_3", .rotulo = "Intercalar Retorno/Consulta"},
    {.campo = "FLAG_AGENDA_TIPO_HORA", .rotulo = "Tipo Hora Agendamento"},
    {.campo = "BACKUP", .rotulo = "Data Último Backup"},
    {.campo = "FLG_BLOCK_FARMA", .rotulo = "Bloqueia Lançamento"},
    {.campo = "DT_BLOCK_FARMA_INI", .rotulo = "Bloqueio Lançamento Dt.Inicial", .mascara = "!99\\/99\\/9999;1;_"},
    {.campo = "DT_BLOCK_FARMA_FIM", .rotulo = "Bloqueio Lançamento Dt.Final", .mascara = "!99\\/99\\/9999;1;_"},
    {.campo = "QTD_BLOCK_FARMA", .rotulo = "Bloqueio Lançamento Dias/Meses"},
    {.campo = "PRONTUARIO_SISAIH", .tamanho = 20},
    {.campo = "WS_REF", .tamanho = 7},
    {.campo = "WS_LOCATION", .tamanho = 200},
    {.campo = "SENHA_LIBERAR_ENCA", .tamanho = 15},
    {.campo = "SENHA_LIBERAR_LABO", .tamanho = 15},
    {.campo = "SENHA_LIBERAR_AGENDA", .tamanho = 15},
    {.campo = "CNS_USUARIO", .tamanho = 100},
    {.campo = "CNS_SENHA", .tamanho = 100},
    {.campo = "NOVO_SERVIDOR", .tamanho = 50},
    {.campo = "CD_MEDICO_FAT_SADT", .tamanho = 7},
    {.campo = "CD_MEDICO_AUTO", .tamanho = 1},
    // Switches of one letter.
    {.campo = "FLG_RECUPERA_REQUISICAO", .tamanho = 1},
    {.campo = "FLG_CNS_BPI", .tamanho = 1},
    {.campo = "FLG_REPLICA_USOMUN", .tamanho = 1},
    {.campo = "FLG_LIBERA_SADT", .tamanho = 1},
    {.campo = "FLG_OBRIGA_TIPOATEND_FA", .tamanho = 1},
    {.campo = "FLG_OBRIGA_TIPOLANCTO", .tamanho = 1},
    {.campo = "FLG_AGENDAR_OUTRA_UNIDADE", .tamanho = 1},
    {.campo = "FLG_USAR_PAINEL", .tamanho = 1},
    {.campo = "FLG_MOSTRAR_SITE1", .tamanho = 1},
    {.campo = "FLG_MOSTRAR_SITE2", .tamanho = 1},
    {.campo = "FLG_MOSTRAR_SITE3", .tamanho = 1},
    {.campo = "FLG_MOSTRAR_SITE4", .tamanho = 1},
    {.campo = "FLG_MOSTRAR_SITE5", .tamanho = 1},
    {.campo = "FLG_MOSTRAR_SITE6", .tamanho = 1},
    {.campo = "FLG_MOSTRAR_SITE7", .tamanho = 1},
    {.campo = "FLG_MOSTRAR_SITE8", .tamanho = 1},
    {.campo = "FLG_MOSTRAR_SITE9", .tamanho = 1},
    {.campo = "FLG_MOSTRAR_SITE10", .tamanho = 1},
    {.campo = "FLG_CD_INTERNACAO", .tamanho = 1},
    {.campo = "FLG_LOTE_0", .tamanho = 1},
    {.campo = "FLG_BLOQUEIO_COMPETENCIA", .tamanho = 1},
    {.campo = "FLG_GUIA_UNIDADE", .tamanho = 1},
    {.campo = "FLG_GUIA_REGULACAO", .tamanho = 1},
    {.campo = "FLG_SOMENTE_CONFERIDO", .tamanho = 1},
    {.campo = "FLG_CIND_FORCA_ANAMNESE", .tamanho = 1},
    {.campo = "FLG_CIND_FORCA_CONDUTA", .tamanho = 1},
    {.campo = "FLG_CIND_FORCA_CID", .tamanho = 1},
    {.campo = "FLG_CODO_FORCA_ANAMNESE", .tamanho = 1},
    {.campo = "FLG_CODO_FORCA_CONDUTA", .tamanho = 1},
    {.campo = "FLG_CODO_FORCA_CID", .tamanho = 1},
    {.campo = "FLG_CSOC_FORCA_ANAMNESE", .tamanho = 1},
    {.campo = "FLG_CSOC_FORCA_CONDUTA", .tamanho = 1},
    {.campo = "FLG_CPERMITE_REABRIR_CONSULTA", .tamanho = 1},
    {.campo = "FLG_HISTORICO_FA", .tamanho = 1},
    {.campo = "FLG_LOG_SQL", .tamanho = 1},
    {.campo = "FLG_VIAGEM_NOME_ACOMP", .tamanho = 1},
    {.campo = "FLG_PRONT_FISICO", .tamanho = 1},
    {.campo = "FLG_ESTOQUE_RECEITA", .tamanho = 1},
    {.campo = "FLG_PAINEL_SIMPLES", .tamanho = 1},
    {.campo = "FLG_FORCA_PRIMEIRO", .tamanho = 1},
    {.campo = "FLG_FAP_FORA_CONSULTORIO", .tamanho = 1},
    {.campo = "FLG_ALTERA_CD_MEDICO", .tamanho = 1},
    {.campo = "FLG_BLOQUEAR_MUNICIPIO_AGENDA", .tamanho = 1},
    {.campo = "FLG_CGER_ESUS", .tamanho = 1},
    {.campo = "FLG_BLOQUEAR_GESTANTE", .tamanho = 1},
    {.campo = "FLG_BLOQUEAR_HORA_FA", .tamanho = 1},
    {.campo = "FLG_FALTA_AGENDA", .tamanho = 1},
    {.campo = "FLG_CONFIRMAR_TRANSF", .tamanho = 1},
    {.campo = "FLG_CONFIRMAR_OBS", .tamanho = 1},
    {.campo = "FLG_AGETRANSP_TIPO", .tamanho = 1},
    {.campo = "FLG_AGC_DUPLICIDADE", .tamanho = 1},
    {.campo = "FLG_AGC_FUTURO", .tamanho = 1},
    {.campo = "FLG_AGC_FALTA", .tamanho = 1},
    {.campo = "FLG_TRANSF_USUARIO", .tamanho = 1},
    {.campo = "FLG_FATURA_SADT", .tamanho = 1},
    {.campo = "FLG_FA_TISS", .tamanho = 1},
    {.campo = "FLG_VIAGEM_UNIDADE", .tamanho = 1},
    {.campo = "FLG_VALIDAR_LOTACAO", .tamanho = 1},
    // Labelled only.
    {.campo = "BRASAO"},
    {.campo = "FLG_CADSOCIAL_ACENTOS"},
    {.campo = "FLG_LOTE_AUTOMATICO"},
    {.campo = "CD_UNIDADE_ESTOQUE"},
    {.campo = "FLG_SALDO_NA_DATA"},
    {.campo = "CD_UNIDADE_INTERNA"},
    {.campo = "BACKUP_HORA"},
    {.campo = "FLG_FAR_CARENCIA"},
    {.campo = "FLG_FAR_CONTROLE_LOTE"},
    {.campo = "CONNECTION_TIMEOUT"},
    {.campo = "ID_STATUS_GUIA_AGENDADA"},
    {.campo = "WS_DATA"},
    {.campo = "FLAG_BLOQUEAR_MUNICIPIO"},
    {.campo = "FLAG_AGENDA_FA"},
    {.campo = "FLAG_AC_UNIDADE"},
    {.campo = "FLAG_ORDEM_FA"},
    {.campo = "ID_ENCA_STATUS"},
    {.campo = "ID_ENCA_STATUS_RESULTADO"},
    {.campo = "LAB_REQ_DIA"},
    {.campo = "LAB_EXA_DIA_GERAL"},
    {.campo = "LAB_REQ_DIA_SOLIC"},
    {.campo = "LAB_EXA_DIA_DOM"},
    {.campo = "LAB_EXA_DIA_SEG"},
    {.campo = "LAB_EXA_DIA_TER"},
    {.campo = "LAB_EXA_DIA_QUA"},
    {.campo = "LAB_EXA_DIA_QUI"},
    {.campo = "LAB_EXA_DIA_SEX"},
    {.campo = "LAB_EXA_DIA_SAB"},
    {.campo = "FLG_SITE_PADRAO"},
    {.campo = "ID_ENCA_STATUS_INICIAL"},
    {.campo = "AGT_CD_MOTORISTA"},
    {.campo = "AGT_CD_VEICULO"},
};
constexpr std::string_view kChave[] = {"CONT"};
constexpr std::string_view kSemFlag[] = {
    "ESTOQUE", "INTERNA", "DE_ENCA_STATUS", "DE_ENCA_STATUS_RESULTADO", "DE_STATUS_GUIA_AGENDADA", "DE_STATUS_INICIAL_GUIA"};
// The names of the stock and internal units are labelled as the unit's name.
constexpr TJuncao kJuncoes[] = {
    {.campo = "ESTOQUE", .classe = &TCaduni, .campoOrigem = "NOMEFANTASIA"},
    {.campo = "INTERNA", .classe = &TCaduni, .campoOrigem = "NOMEFANTASIA"},
};
}  // namespace

TCampos TDadosMunicipios_T::Campos() const { return kCampos; }
TNomes TDadosMunicipios_T::Chave() const { return kChave; }
TNomes TDadosMunicipios_T::SemFlag() const { return kSemFlag; }
TJuncoes TDadosMunicipios_T::Juncoes() const { return kJuncoes; }

void TDadosMunicipios_T::SetFieldProperty(TField& f, std::string_view strLookupField) const {
  const TCampo* c = Linha(strLookupField);
  if (!c) return;
  f.Props.DisplayLabel = std::string(c->Rotulo());
  f.Props.Required = c->obrigatorio;
  if (!c->mascara.empty()) f.Props.EditMask = std::string(c->mascara);
  if (!c->restricao.empty()) f.Props.CustomConstraint = std::string(c->restricao);
  if (!c->mensagem.empty()) f.Props.ConstraintErrorMessage = std::string(c->mensagem);
  if (!c->padrao.empty()) f.Props.DefaultExpression = std::string(c->padrao);
  if (c->tamanho > 0 && f.DataType() == ftString) f.Size = c->tamanho;
}

std::string TDadosMunicipios_T::Get_SQL(int TipoSQL) const {
  // Every column of the row but the secrets (CNS_SENHA, CR_SENHA, SENHA_LIBERAR_*).
  const std::string base =
      "SELECT "
      "D.CONT, D.CLIENTE, D.MUNICIPIO, D.ENDERECO, D.BAIRRO, D.CEP, D.ESTADO, D.FONE, D.FAX, D.CGC, "
      "D.SITE, D.EMAIL, D.BRASAO, D.CD_UNIDADE_ESTOQUE, D.CD_UNIDADE_INTERNA, D.ID_ENCA_STATUS, "
      "D.ID_ENCA_STATUS_RESULTADO, D.ID_STATUS_GUIA_AGENDADA, D.ID_ENCA_STATUS_INICIAL, "
      "D.ID_ENCA_STATUS_INICIAL_SADT, D.CD_MEDICO_FAT_SADT, D.AGT_CD_MOTORISTA, D.AGT_CD_VEICULO, "
      "D.CNS_USUARIO, D.CR_ID, D.CR_CPF_CNPJ, D.CR_VENCIMENTO, D.CR_ARQUIVO, D.FLG_USAR_PAINEL, "
      "D.FLG_BLOQUEIO_COMPETENCIA, D.FLG_VALIDAR_LOTACAO, D.FLG_LIMITAR_LOGADO, D.FLG_CNS_BPI, "
      "D.FLG_HISTORICO_FA, D.FLG_GERA_PDF_FAP, D.FLG_ADM_CONSORCIO, D.FLG_ESUS_VACINACAO, "
      "D.FLAG_ATU_HORA_FA, D.FLAG_ORDEM_FA, D.FA_IMP, D.FLG_OBRIGA_TIPOATEND_FA, D.FLG_BLOQUEAR_GESTANTE, "
      "D.FLG_BLOQUEAR_HORA_FA, D.FLG_AGENDA_TROCA, D.FLG_CGER_ESUS, D.FLG_CIND_FORCA_ANAMNESE, "
      "D.FLG_CIND_FORCA_CONDUTA, D.FLG_CIND_FORCA_CID, D.FLG_CODO_FORCA_ANAMNESE, "
      "D.FLG_CODO_FORCA_CONDUTA, D.FLG_CODO_FORCA_CID, D.FLG_CSOC_FORCA_ANAMNESE, "
      "D.FLG_CSOC_FORCA_CONDUTA, D.FLG_CONFIRMAR_OBS, D.FLG_CPERMITE_REABRIR_CONSULTA, "
      "D.FLG_FORCA_PRIMEIRO, D.FLG_FAP_FORA_CONSULTORIO, D.FLG_TRIAGEM_APOS_CONSULTA, "
      "D.FLG_PAINEL_CONFIRMACAO, D.FLG_PAINEL_SIMPLES, D.FLG_CONF_PRESENCA_EXAME, "
      "D.FLG_LIBERAR_ESUS_TRIAGEM, D.FLG_PROF_ESUS_FP, D.FLG_LIBERA_SADT, "
      "D.FLG_EXCLUIR_AGENDA_FALTA_FICHA, D.FLG_ALTERA_CD_MEDICO, D.FLG_CADSOCIAL_ACENTOS, "
      "D.FLG_PRONT_FISICO, D.FLG_LIBERA_SETOR, D.FLG_REPLICA_USOMUN, D.FLG_CNS_BARRAMENTO, "
      "D.FLAG_RETORNO_1, D.FLAG_RETORNO_2, D.FLAG_RETORNO_3, D.FLAG_AGENDA_TIPO_HORA, D.FLAG_AGENDA_FA, "
      "D.FLG_AGENDAR_OUTRA_UNIDADE, D.FLG_AGC_DUPLICIDADE, D.FLG_AGC_FUTURO, D.FLG_AGC_FALTA, "
      "D.FLG_FALTA_AGENDA, D.FLG_BLOQUEAR_MUNICIPIO_AGENDA, D.FLG_ENCA_TIPO_COTA, D.FLG_GUIA_UNIDADE, "
      "D.FLG_GUIA_REGULACAO, D.FLG_OBRIGA_AGENDA_GUIA, D.FLG_SOMENTE_CONFERIDO, D.FLG_ESTOQUE_RECEITA, "
      "D.FLG_VIAGEM_NOME_ACOMP, D.FLG_VIAGEM_UNIDADE, D.FLG_AGETRANSP_TIPO, D.FLAG_ARREDONDA_EXAME, "
      "D.FLAG_BLOQUEAR_MEDICAMENTOS, D.BACKUP, D.BACKUP_HORA, D.FLG_LOTE_AUTOMATICO, D.FLG_SALDO_NA_DATA, "
      "D.FLG_FAR_CARENCIA, D.FLG_FAR_CONTROLE_LOTE, D.FLG_BLOCK_FARMA, D.DT_BLOCK_FARMA_INI, "
      "D.DT_BLOCK_FARMA_FIM, D.QTD_BLOCK_FARMA, D.CONNECTION_TIMEOUT, D.FLG_RECUPERA_REQUISICAO, "
      "D.PRONTUARIO_SISAIH, D.WS_DATA, D.WS_REF, D.WS_LOCATION, D.FLAG_BLOQUEAR_MUNICIPIO, "
      "D.FLAG_AC_UNIDADE, D.FLG_OBRIGA_TIPOLANCTO, D.LAB_REQ_DIA, D.LAB_EXA_DIA_GERAL, "
      "D.LAB_REQ_DIA_SOLIC, D.LAB_EXA_DIA_DOM, D.LAB_EXA_DIA_SEG, D.LAB_EXA_DIA_TER, D.LAB_EXA_DIA_QUA, "
      "D.LAB_EXA_DIA_QUI, D.LAB_EXA_DIA_SEX, D.LAB_EXA_DIA_SAB, D.FLG_MOSTRAR_SITE1, D.FLG_MOSTRAR_SITE2, "
      "D.FLG_MOSTRAR_SITE3, D.FLG_MOSTRAR_SITE4, D.FLG_MOSTRAR_SITE5, D.FLG_MOSTRAR_SITE6, "
      "D.FLG_MOSTRAR_SITE7, D.FLG_MOSTRAR_SITE8, D.FLG_MOSTRAR_SITE9, D.FLG_MOSTRAR_SITE10, "
      "D.FLG_SITE_PADRAO, D.FLG_CD_INTERNACAO, D.FLG_LOTE_0, D.FLG_LOG_SQL, D.NOVO_SERVIDOR, "
      "D.FLG_CONFIRMAR_TRANSF, D.FLG_TRANSF_USUARIO, D.FLG_FATURA_SADT, D.FLG_FA_TISS, D.CD_MEDICO_AUTO, "
      "U.NOMEFANTASIA AS ESTOQUE, U2.NOMEFANTASIA AS INTERNA, S.DE_ENCA_STATUS, "
      "S1.DE_ENCA_STATUS AS DE_ENCA_STATUS_RESULTADO, S2.DE_ENCA_STATUS AS DE_STATUS_GUIA_AGENDADA, "
      "S3.DE_ENCA_STATUS AS DE_STATUS_INICIAL_GUIA "
      "FROM DADOSMUNICIPIOS D "
      "LEFT JOIN CADUNI U ON U.CD_UNIDADE = D.CD_UNIDADE_ESTOQUE "
      "LEFT JOIN CADUNI U2 ON U2.CD_UNIDADE = D.CD_UNIDADE_INTERNA "
      "LEFT JOIN ENCA_STATUS S ON S.ID_ENCA_STATUS = D.ID_ENCA_STATUS "
      "LEFT JOIN ENCA_STATUS S1 ON S1.ID_ENCA_STATUS = D.ID_ENCA_STATUS_RESULTADO "
      "LEFT JOIN ENCA_STATUS S2 ON S2.ID_ENCA_STATUS = D.ID_STATUS_GUIA_AGENDADA "
      "LEFT JOIN ENCA_STATUS S3 ON S3.ID_ENCA_STATUS = D.ID_ENCA_STATUS_INICIAL ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1:
    case 2: return base + " WHERE D.CONT = 1";
    case 3: return "SELECT CLIENTE, CGC, ESTADO, BRASAO, SITE FROM DADOSMUNICIPIOS WHERE CONT = 1";
    case 4:
      return "SELECT SITE, FLG_MOSTRAR_SITE1, FLG_MOSTRAR_SITE2, FLG_MOSTRAR_SITE3, FLG_MOSTRAR_SITE4, "
             "FLG_MOSTRAR_SITE5, FLG_MOSTRAR_SITE6, FLG_MOSTRAR_SITE7, FLG_MOSTRAR_SITE8, FLG_SITE_PADRAO "
             "FROM DADOSMUNICIPIOS WHERE CONT = 1";
    // The secrets, each to its one reader: the national registry lookup's account,
    // the referral datasets' release password, the patient agenda's release password.
    case 20: return "SELECT CNS_USUARIO, CNS_SENHA FROM DADOSMUNICIPIOS WHERE CONT = 1";
    case 21: return "SELECT SENHA_LIBERAR_ENCA FROM DADOSMUNICIPIOS WHERE CONT = 1";
    case 22: return "SELECT SENHA_LIBERAR_AGENDA FROM DADOSMUNICIPIOS WHERE CONT = 1";
    default: return {};
  }
}

}  // namespace vel
