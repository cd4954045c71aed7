#include "frame/u_textos_framework.h"

#include <atomic>
#include <mutex>

namespace vel {

namespace {

// Message-box buttons and titles (MsgDlg), stand-alone buttons (Button), key names
// of shortcut texts (Key, Shortcut), values and dialogs. "Invalid input value" and
// "Cannot focus a disabled or invisible window" stay English: error translation
// recognises them by their English wording.
constexpr TTextoFramework kTextos[] = {
    {"MsgDlg.Yes", "&Yes", "&Sim"},
    {"MsgDlg.OK", "OK", "Ok"},
    {"MsgDlg.Cancel", "Cancel", "Cancelar"},
    {"MsgDlg.No", "&No", "&Não"},
    {"MsgDlg.Warning", "Warning", "Aviso"},
    {"MsgDlg.Error", "Error", "Erro"},
    {"MsgDlg.Information", "Information", "Informação"},
    {"MsgDlg.Confirm", "Confirm", "Confirme"},
    {"MsgDlg.Help", "&Help", "&Ajuda"},
    {"MsgDlg.HelpNone", "No help available", "Não há arquivo de ajuda"},
    {"MsgDlg.HelpHelp", "Help", "Ajuda"},
    {"MsgDlg.Abort", "&Abort", "&Abortar"},
    {"MsgDlg.Retry", "&Retry", "&Repetir"},
    {"MsgDlg.Ignore", "&Ignore", "&Ignorar"},
    {"MsgDlg.All", "&All", "&Todos"},
    {"MsgDlg.NoToAll", "N&o to All", "N&ão para Todos"},
    {"MsgDlg.YesToAll", "Yes to &All", "Sim para &Todos"},
    {"MsgDlg.Close", "&Close", "&Fechar"},
    {"Button.OK", "OK", "OK"},
    {"Button.Cancel", "Cancel", "Cancelar"},
    {"Button.Yes", "&Yes", "&Sim"},
    {"Button.No", "&No", "&Não"},
    {"Button.Help", "&Help", "&Ajuda"},
    {"Button.Close", "&Close", "&Fechar"},
    {"Button.Ignore", "&Ignore", "&Ignorar"},
    {"Button.Retry", "&Retry", "&Repetir"},
    {"Button.Abort", "Abort", "Abortar"},
    {"Button.All", "&All", "&Todos"},
    {"Key.BkSp", "BkSp", "BkSp"},
    {"Key.Tab", "Tab", "Tab"},
    {"Key.Esc", "Esc", "Esc"},
    {"Key.Enter", "Enter", "Enter"},
    {"Key.Space", "Space", "Espaço"},
    {"Key.PgUp", "PgUp", "PgUp"},
    {"Key.PgDn", "PgDn", "PgDn"},
    {"Key.End", "End", "Fim"},
    {"Key.Home", "Home", "Início"},
    {"Key.Left", "Left", "Esquerda"},
    {"Key.Up", "Up", "Cima"},
    {"Key.Right", "Right", "Direita"},
    {"Key.Down", "Down", "Baixo"},
    {"Key.Ins", "Ins", "Ins"},
    {"Key.Del", "Del", "Del"},
    {"Shortcut.Shift", "Shift+", "Shift+"},
    {"Shortcut.Ctrl", "Ctrl+", "Ctrl+"},
    {"Shortcut.Alt", "Alt+", "Alt+"},
    {"Value.Unknown", "(Unknown)", "(Desconhecido)"},
    {"Value.None", "(None)", "(Nenhum)"},
    {"Value.OutOfRange", "Value must be between %d and %d", "O valor deve estar entre %d e %d"},
    {"Date.InvalidEncode", "Invalid argument to date encode", "Argumento inválido para date encode"},
    {"Dir.Create", "The specified directory does not exist. Create it?",
     "O diretório informado não existe. Deseja criá-lo?"},
    {"Dir.Select", "Select Directory", "Selecione um diretório"},
    {"Dir.Name", "Directory &Name:", "Nome do &diretório:"},
    {"Login.Username", "&Username", "&Nome de usuário"},
    {"Login.Password", "&Password", "&Senha"},
    {"Login.Domain", "&Domain", "&Domínio"},
    {"Login.Caption", "Login", "Login"},
    // Further platform texts a web screen can show.
    {"Dialog.Open", "Open", "Abrir"},
    {"Dialog.Preview", "Preview", "Visualizar"},
    {"Dialog.Properties", "Properties", "Propriedades"},
    {"Dialog.Default", "Default", "Padrão"},
    {"Dialog.All", "All", "Todos"},
    {"Dialog.Untitled", "(Untitled)", "(Sem título)"},
    {"Dialog.AllFiles", "All files (*.*)|*.*", "Todos os arquivos (*.*)|*.*"},
    {"Value.InvalidNumeric", "Invalid numeric value", "Valor numérico inválido"},
    {"Value.InvalidDataType", "Invalid data type for '%s'", "Tipo de dado inválido para '%s'"},
    {"Value.Key", "Key", "Chave"},
    {"Value.Value", "Value", "Valor"},
    {"Value.KeyExists", "A key with the name of \"%s\" already exists", "Já existe uma chave com o nome \"%s\""},
    {"Value.KeyNotFound", "Key \"%s\" not found", "Chave \"%s\" não encontrada"},
    {"List.Duplicates", "List does not allow duplicates ($0%x)", "A lista não permite duplicados ($0%x)"},
    {"Text.NotFound", "Text not found: \"%s\"", "Texto não encontrado: \"%s\""},
    {"Grid.IndexOutOfRange", "Grid index out of range", "Índice da grade fora dos limites"},
    {"Grid.RowOutOfBounds", "Row index, %d, out of bounds", "Índice de linha, %d, fora dos limites"},
    {"Grid.ColumnOutOfBounds", "Column index, %d, out of bounds", "Índice de coluna, %d, fora dos limites"},
    {"Image.Invalid", "Invalid image", "Imagem inválida"},
    {"Image.BitmapInvalid", "Bitmap image is not valid", "A imagem bitmap não é válida"},
    {"Image.BitmapEmpty", "Bitmap is empty", "O bitmap está vazio"},
    {"Image.InvalidSize", "Invalid image size", "Tamanho de imagem inválido"},
    {"Image.UnknownExtension", "Unknown picture file extension (.%s)", "Extensão de arquivo de imagem desconhecida (.%s)"},
    {"File.LoadError", "File load error", "Erro ao carregar arquivo"},
    {"File.UnableToWrite", "Unable to write to %s", "Não foi possível gravar em %s"},
    {"File.UnableToLoad", "Unable to load %s", "Não foi possível carregar %s"},
    {"File.InvalidPath", "Invalid path", "Caminho inválido"},
    {"File.InvalidPathNamed", "\"%s\" is an invalid path", "\"%s\" é um caminho inválido"},
    {"Net.DownloadError", "Error downloading URL: %s", "Erro ao baixar a URL: %s"},
    {"Net.MailError", "Error sending mail", "Erro ao enviar e-mail"},
    {"Error.UnknownCode", "Unknown error code", "Código de erro desconhecido"},
    {"Error.Circular", "Circular references not allowed", "Referências circulares não são permitidas"},
    {"Error.NilParameter", "%s parameter cannot be nil", "O parâmetro %s não pode ser nulo"},
    {"Error.CaptionEmpty", "Caption cannot be empty", "O título não pode ser vazio"},
};

std::atomic<bool> instalado{false};
std::once_flag uma_vez;

}  // namespace

std::span<const TTextoFramework> TabelaTextosFramework() { return kTextos; }

void InstalaTextosFramework() {
  std::call_once(uma_vez, [] { instalado.store(true, std::memory_order_release); });
}

std::string_view TextoFramework(std::string_view id) {
  bool pt = instalado.load(std::memory_order_acquire);
  for (const TTextoFramework& t : kTextos)
    if (t.Id == id) return pt ? t.Portugues : t.Ingles;
  return id;
}

std::string FormataTextoFramework(std::string_view id, const std::vector<std::string>& argumentos) {
  std::string_view f = TextoFramework(id);
  std::string r;
  size_t n = 0;
  for (size_t i = 0; i < f.size(); ++i) {
    if (f[i] == '%' && i + 1 < f.size() && (f[i + 1] == 's' || f[i + 1] == 'd' || f[i + 1] == 'x')) {
      if (n < argumentos.size()) r += argumentos[n];
      ++n;
      ++i;
    } else {
      r += f[i];
    }
  }
  return r;
}

}  // namespace vel
