// The questionnaire exchange: a questionnaire with its custom fields and their
// drawing, moved between installations as the files QUESTIONARIO.XML,
// CAMPO_CUSTOMIZADO.XML and DESENHO_CAMPO_CUSTOMIZADO.XML (or .CSV) packed in
// "Ruz_Questionario.7z". The datasets are given in that order (questionnaire,
// custom fields, drawing); their position tells the table.
#pragma once

#include <string>
#include <vector>

#include "platform/db/clientdataset.h"

namespace vel {

// The tables of the exchange, in the order of the datasets.
const std::vector<std::string>& TabelasQuestionario();

// Writes the datasets that have rows into Pasta (Tipo 1 XML data packets, any
// other ";" CSV), packs them and offers the archive for download; says so in a
// message. Nothing to export: "Tabela sem dados para exportação!".
void ExportaQuestionarioPara(const std::vector<TClientDataSet*>& Datasets, int Tipo, const std::string& Pasta);

// The dataset from its current record to its last as ";"-separated text: a header
// of field names, each value without line breaks, ";" turned into ",", at most
// 1024 characters; CR LF line ends, in the server's 8-bit code page.
void GravaCSV(TDataSet& Dataset, const std::string& Arquivo);

// An uploaded archive (its name must contain "Questionario") extracted into a new
// folder of its own under PastaSessao, after the archive checks; the folder, or
// empty with the reason in Erro.
std::string DescompactaQuestionario(const std::string& Arquivo7z, const std::string& PastaSessao, std::string& Erro);

// Reads the exchange files of Pasta into the datasets (the questionnaire gets a
// new code, its fields and drawings follow it) and saves everything in one
// transaction: all or nothing. Memo gets the progress; returns the number of
// refused records (0: imported).
int ImportaQuestionarioDe(TClientDataSet& cdsMetadados, TClientDataSet& cdsArquivo,
                          const std::vector<TClientDataSet*>& Datasets, std::vector<std::string>& Memo,
                          const std::string& Pasta);

}  // namespace vel
