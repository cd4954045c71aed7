// The procedures the e-SUS complement and the consolidated sheets keep as marks: each
// yes/no flag or quantity column stands for one fixed procedure code. The family says
// where the column lives and how a row counts:
//   'S' the complement (FICHAATENDIMENTO_ESUS): one per sheet whose column is 'S';
//   'Q' the complement: the column's value, on sheets where it is above 0;
//   'C' the consolidated sheets (PRODUCAO_ESUS): the column's value where above 0.
// Kept in this order: the rows of a report follow it.
#pragma once

#include <span>

namespace vel {

struct TProcedimentoMarcado {
  char Familia;
  const char* Coluna;
  const char* Codigo;
};

inline constexpr TProcedimentoMarcado kProcedimentosMarcados[] = {
    {'S', "FLG_FP_ESCUTA", "0301040079"},      {'S', "FAI_P_ACUPUNTU", "0309050022"},
    {'S', "FAI_P_VITAMINA", "0101040059"},     {'S', "FAI_P_CATEVESI", "0301100047"},
    {'S', "FAI_P_CAUTQUIM", "0303080019"},     {'S', "FAI_P_CANTOPLA", "0401020177"},
    {'S', "FAI_P_ESTOMAS", "0301100063"},      {'S', "FAI_P_CURAESPE", "ABPG007"},
    {'S', "FAI_P_DRENABCE", "0401010031"},     {'S', "FAI_P_ELETROCA", "0211020036"},
    {'S', "FAI_P_EXAMCOLO", "0201020033"},     {'S', "FAI_P_PEDIABET", "0301040095"},
    {'S', "FAI_P_EXERESE", "0401010074"},      {'S', "FAI_P_FUNDOSCO", "0211060100"},
    {'S', "FAI_P_INFILTRA", "0303090030"},     {'S', "FAI_P_CORPAUNA", "0404010300"},
    {'S', "FAI_P_CORPCUTA", "0401010112"},     {'S', "FAI_P_RETCERUM", "ABPG017"},
    {'S', "FAI_P_RETPONTO", "0301100152"},     {'S', "FAI_P_SUTURA", "0401010066"},
    {'S', "FAI_P_TRIAOFTA", "0211060275"},     {'S', "FAI_P_TAMPONAM", "0404010342"},
    {'S', "FAI_P_TRGRAVID", "0214010066"},     {'S', "FAI_P_TRPROTEI", "ABPG040"},
    {'S', "FAI_P_TRHIV", "0214010058"},        {'S', "FAI_P_TRHEPATI", "0214010090"},
    {'S', "FAI_P_TRSIFILI", "0214010074"},     {'S', "FAI_P_AMORAL", "ABPG027"},
    {'S', "FAI_P_AMINTRAM", "ABPG028"},        {'S', "FAI_P_AMENDOVE", "ABPG029"},
    {'S', "FAI_P_AMINALAC", "0301100101"},     {'S', "FAI_P_AMTOPICA", "ABPG031"},
    {'S', "FAI_P_AMPENICI", "ABPG032"},        {'S', "FAI_P_AMSUBCUT", "ABPG041"},
    {'Q', "FAO_Q_ACESSO", "0307020010"},       {'Q', "FAO_Q_ADAPPROT", "0307040143"},
    {'Q', "FAO_Q_CARIOSTA", "0101020058"},     {'Q', "FAO_Q_SELANTE", "0101020066"},
    {'Q', "FAO_Q_FLUOR", "0101020074"},        {'Q', "FAO_Q_CAPEAMEN", "0307010015"},
    {'Q', "FAO_Q_CIMEPROT", "0307040135"},     {'Q', "FAO_Q_CURATIVO", "0307020029"},
    {'Q', "FAO_Q_DRENABCE", "0401010031"},     {'Q', "FAO_Q_EVIDPLAC", "0101020082"},
    {'Q', "FAO_Q_EXODDECI", "0414020120"},     {'Q', "FAO_Q_EXODPERM", "0414020138"},
    {'Q', "FAO_Q_INSTPROT", "0307040160"},     {'Q', "FAO_Q_MOLDPROT", "0307040070"},
    {'Q', "FAO_Q_HIGBUCAL", "0101020104"},     {'Q', "FAO_Q_PROFILAX", "0307030040"},
    {'Q', "FAO_Q_PULPOTOM", "0307020070"},     {'Q', "FAO_Q_PERIAPICA", "0204010187"},
    {'Q', "FAO_Q_RASPSUPR", "0307030059"},     {'Q', "FAO_Q_RASPSUBG", "0307030024"},
    {'Q', "FAO_Q_RESTDECI", "0307010082"},     {'Q', "FAO_Q_RESTANTE", "0307010031"},
    {'Q', "FAO_Q_RESTPOST", "0307010120"},     {'Q', "FAO_Q_RETPONT", "0301100152"},
    {'Q', "FAO_Q_SELAPROV", "0101020090"},     {'Q', "FAO_Q_ALVEOLIT", "0414020383"},
    {'Q', "FAO_Q_ULOTOMIA", "0414020405"},     {'S', "FLG_AD_PROC_COMUNI", "0301070024"},
    {'S', "FLG_AD_PROC_ANTIBI", "0301050082"}, {'S', "FLG_AD_PROC_NEUROP", "0301070075"},
    {'S', "FLG_AD_PROC_RESPIR", "0302040021"}, {'S', "FLG_AD_PROC_OBITO", "0301050090"},
    {'S', "FLG_AD_PROC_MULTIP", "0301070067"}, {'S', "FLG_AD_PROC_CVA", "0301100047"},
    {'S', "FLG_AD_PROC_CVD", "0301100055"},    {'S', "FLG_AD_PROC_COLETA", "0201020041"},
    {'S', "FLG_AD_PROC_ESTOMA", "0301100063"}, {'S', "FLG_AD_PROC_TRAQUE", "0301100071"},
    {'S', "FLG_AD_PROC_ENEMA", "0301100098"},  {'S', "FLG_AD_PROC_OXIGEN", "0301100144"},
    {'S', "FLG_AD_PROC_PONTOS", "0301100152"}, {'S', "FLG_AD_PROC_SONDA", "0301100179"},
    {'S', "FLG_AD_PROC_RORAL", "0301100187"},  {'S', "FLG_AD_PROC_RPAREN", "0301050120"},
    {'S', "FLG_AD_PROC_FONOAU", "0301070113"}, {'S', "FLG_AD_PROC_TRAUMA", "0308010019"},
    {'S', "FLG_AD_PROC_REABIL", "0303190019"}, {'S', "FLG_AD_PROC_POBITO", "0301050104"},
    {'C', "FP_Q_AFPA", "0301100039"},          {'C', "FP_Q_AFTEMP", "ABPG034"},
    {'C', "FP_Q_CURASIMP", "ABPG035"},         {'C', "FP_Q_COLEMATE", "0201020041"},
    {'C', "FP_Q_GLICEMIA", "0214010015"},      {'C', "FP_Q_AFALTURA", "ABPG038"},
    {'C', "FP_Q_AFPESO", "ABPG039"},
};

}  // namespace vel
