/*
 * Turns the contents of an open dataset into one self-contained byte string and builds a dataset
 * back from it. The layout is signature, field definitions, records, then a checksum of everything
 * before it. Writer and reader are mirror images that share no schema, so a change to the order or
 * width of an item on one side must be made on the other, with a new version byte. On loading, the
 * checksum is verified before parsing, and the dataset receives its data only after the last byte
 * has been decoded.
 */
#include "platform/db/data_packet_stream.h"

#include <bit>
#include <cstring>
#include <memory>

#include "platform/core/errors.h"
#include "platform/db/clientdataset.h"
#include "platform/db/field.h"

namespace vel {

namespace {

// Version in the last byte: a reader refuses what it does not know.
constexpr std::string_view kAssinatura{"VELCDS\x1A\x01", 8};
constexpr const char* kDanificado = "O conteúdo guardado está danificado ou não é de um conjunto de dados deste sistema.";

uint64_t Soma(std::string_view bytes) {
  uint64_t h = 1469598103934665603ull;  // FNV-1a: catches cut and changed bytes, not tampering
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

// Appends numbers byte by byte, lowest byte first, so the result doesn't depend on the machine's
// byte order: U32 of 0x01020304 gives 04 03 02 01. Texts carry their length in front and need no
// terminator.
class Escrita {
 public:
  std::string s;
  void U8(uint8_t v) { s.push_back(static_cast<char>(v)); }
  void U32(uint32_t v) {
    for (int i = 0; i < 4; ++i) U8(static_cast<uint8_t>(v >> (8 * i)));
  }
  void U64(uint64_t v) {
    for (int i = 0; i < 8; ++i) U8(static_cast<uint8_t>(v >> (8 * i)));
  }
  void I32(int v) { U32(static_cast<uint32_t>(v)); }
  void Texto(std::string_view t) {
    U32(static_cast<uint32_t>(t.size()));
    s.append(t);
  }
};

// Reads what Escrita wrote, throwing EDatabaseError when an item runs past the end. It holds a
// view, so the bytes must outlive it and the views that Texto returns.
class Leitura {
 public:
  explicit Leitura(std::string_view b) : b_(b) {}
  uint8_t U8() {
    Precisa(1);
    return static_cast<uint8_t>(b_[p_++]);
  }
  uint32_t U32() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= uint32_t{U8()} << (8 * i);
    return v;
  }
  uint64_t U64() {
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= uint64_t{U8()} << (8 * i);
    return v;
  }
  int I32() { return static_cast<int>(U32()); }
  std::string_view Texto() {
    uint32_t n = U32();
    Precisa(n);
    std::string_view t = b_.substr(p_, n);
    p_ += n;
    return t;
  }
  bool Fim() const { return p_ == b_.size(); }
  size_t Resta() const { return b_.size() - p_; }

 private:
  void Precisa(size_t n) const {
    // p_ never passes the end, so the subtraction can't wrap, whereas p_ + n could with a huge
    // length.
    if (b_.size() - p_ < n) throw EDatabaseError(kDanificado);
  }
  std::string_view b_;
  size_t p_ = 0;
};

void EscreveValor(Escrita& e, const Variant& v) {
  // A null becomes a lone tag byte, so no value accessor is called for it.
  VarType t = v.IsNull() ? VarType::Null : v.Type();
  e.U8(static_cast<uint8_t>(t));
  switch (t) {
    case VarType::Empty:
    case VarType::Null: break;
    case VarType::Bool: e.U8(v.AsBool() ? 1 : 0); break;
    case VarType::Int: e.U64(static_cast<uint64_t>(v.AsInt64())); break;
    case VarType::Decimal:
      // The scale goes before the unscaled integer: 12.34 with scale 2 is stored as 2, then 1234,
      // with no rounding.
      e.U8(static_cast<uint8_t>(v.Scale()));
      e.U64(static_cast<uint64_t>(v.AsScaled(v.Scale())));
      break;
    case VarType::Float:
    case VarType::Date:
    case VarType::Time:
    case VarType::DateTime:
      // The bits of the double are stored, so the value comes back exactly.
      e.U64(std::bit_cast<uint64_t>(v.Type() == VarType::Float ? v.AsDouble() : v.AsDateTime()));
      break;
    case VarType::String:
    case VarType::Blob: e.Texto(v.View()); break;
  }
}

Variant LeValor(Leitura& l) {
  uint8_t t = l.U8();
  switch (static_cast<VarType>(t)) {
    case VarType::Empty:
    case VarType::Null: return Variant::Null();
    case VarType::Bool: return Variant(l.U8() != 0);
    case VarType::Int: return Variant(static_cast<long long>(l.U64()));
    case VarType::Decimal: {
      // Through int8_t a byte of 0xFF reads as -1 and is refused with the other scales outside 0
      // to 18.
      int escala = static_cast<int8_t>(l.U8());
      if (escala < 0 || escala > 18) throw EDatabaseError(kDanificado);
      return Variant::FromDecimal(static_cast<int64_t>(l.U64()), escala);
    }
    case VarType::Float: return Variant(std::bit_cast<double>(l.U64()));
    case VarType::Date: return Variant::FromDate(std::bit_cast<double>(l.U64()));
    case VarType::Time: return Variant::FromTime(std::bit_cast<double>(l.U64()));
    case VarType::DateTime: return Variant::FromDateTime(std::bit_cast<double>(l.U64()));
    case VarType::String: return Variant(l.Texto());
    case VarType::Blob: return Variant::FromBlob(l.Texto());
  }
  // Reached only by a tag that matches no case.
  throw EDatabaseError(kDanificado);
}

}  // namespace

std::string SaveDataPacket(const TClientDataSet& ds) {
  // A closed dataset gives an empty string, which LoadDataPacket refuses as damaged.
  if (!ds.Active()) return {};
  TDataPacket p = ds.Data();
  const TDataPacketBody& b = p.Body();
  Escrita e;
  e.s.append(kAssinatura);
  e.U32(static_cast<uint32_t>(b.defs.size()));
  for (const TFieldDef& d : b.defs) {
    e.Texto(d.Name);
    e.U8(static_cast<uint8_t>(d.DataType));
    e.I32(d.Size);
    e.I32(d.Precision);
    e.I32(d.Scale);
    e.U8(static_cast<uint8_t>(d.Kind));
    const TFieldProps& f = d.Props;
    // The texts have no names in the stream: this order must equal the one in LoadDataPacket.
    for (const TSharedText* t : {&f.DisplayLabel, &f.EditMask, &f.DisplayFormat, &f.EditFormat, &f.CustomConstraint,
                                 &f.ConstraintErrorMessage, &f.DefaultExpression, &f.Origin})
      e.Texto(t->str());
    e.I32(f.DisplayWidth);
    e.U8(static_cast<uint8_t>(f.Alignment));
    e.U8(f.ProviderFlags);
    // One bit per flag: a field that is required and visible, and nothing else, gives 1 + 4 = 5.
    e.U8(static_cast<uint8_t>(f.Required | f.ReadOnly << 1 | f.Visible << 2 | f.Currency << 3));
  }
  e.U32(static_cast<uint32_t>(b.records.size()));
  // Records carry no value count, so a short one is filled with nulls to one value per field.
  for (const TRecord& r : b.records)
    for (size_t i = 0; i < b.defs.size(); ++i) EscreveValor(e, i < r.v.size() ? r.v[i] : Variant::Null());
  e.U64(Soma(e.s));
  return std::move(e.s);
}

void LoadDataPacket(TClientDataSet& ds, std::string_view bytes) {
  // Closed before any check: after a failed load the dataset is closed and its former data is not
  // restored.
  ds.Close();
  // The size test also keeps the subtraction of 8 below from wrapping.
  if (bytes.size() < kAssinatura.size() + 8 || bytes.substr(0, kAssinatura.size()) != kAssinatura)
    throw EDatabaseError(kDanificado);
  std::string_view corpo = bytes.substr(0, bytes.size() - 8);
  Leitura soma(bytes.substr(corpo.size()));
  if (soma.U64() != Soma(corpo)) throw EDatabaseError(kDanificado);
  Leitura l(corpo.substr(kAssinatura.size()));
  auto b = std::make_shared<TDataPacketBody>();
  uint32_t campos = l.U32();
  // A field takes more than one byte, so a count above the bytes left is false and is refused
  // before it sizes the reserve. Refusing zero also protects the division by campos further down.
  if (campos == 0 || campos > l.Resta()) throw EDatabaseError(kDanificado);
  b->defs.reserve(campos);
  for (uint32_t i = 0; i < campos; ++i) {
    TFieldDef d;
    d.Name = std::string(l.Texto());
    uint8_t tipo = l.U8();
    // The range is checked before the cast; a field type placed after ftBlob would be refused
    // here.
    if (tipo > static_cast<uint8_t>(ftBlob) || d.Name.empty()) throw EDatabaseError(kDanificado);
    d.DataType = static_cast<TFieldType>(tipo);
    d.Size = l.I32();
    d.Precision = l.I32();
    d.Scale = l.I32();
    uint8_t tipoCampo = l.U8();
    if (tipoCampo > static_cast<uint8_t>(fkAggregate)) throw EDatabaseError(kDanificado);
    d.Kind = static_cast<TFieldKind>(tipoCampo);
    TFieldProps& f = d.Props;
    for (TSharedText* t : {&f.DisplayLabel, &f.EditMask, &f.DisplayFormat, &f.EditFormat, &f.CustomConstraint,
                           &f.ConstraintErrorMessage, &f.DefaultExpression, &f.Origin})
      *t = l.Texto();
    f.DisplayWidth = l.I32();
    uint8_t alinhamento = l.U8();
    if (alinhamento > static_cast<uint8_t>(taCenter)) throw EDatabaseError(kDanificado);
    f.Alignment = static_cast<TAlignment>(alinhamento);
    f.ProviderFlags = l.U8();
    uint8_t marcas = l.U8();
    f.Required = marcas & 1;
    f.ReadOnly = marcas & 2;
    f.Visible = marcas & 4;
    f.Currency = marcas & 8;
    b->defs.push_back(std::move(d));
  }
  uint32_t registros = l.U32();
  // Each value takes at least its tag byte, which bounds the records before the resize: with 100
  // bytes left and 3 fields, at most 33. Dividing avoids the overflow that registros * campos
  // could have.
  if (registros > l.Resta() / campos) throw EDatabaseError(kDanificado);
  b->records.resize(registros);
  uint32_t id = 0;
  for (TRecord& r : b->records) {
    // Ids are not saved; records are numbered again from 1 in stored order.
    r.id = ++id;
    r.v.reserve(campos);
    for (uint32_t i = 0; i < campos; ++i) r.v.push_back(LeValor(l));
  }
  // Leftover bytes mean the counts and the content disagree.
  if (!l.Fim()) throw EDatabaseError(kDanificado);
  ds.SetData(TDataPacket(std::move(b)));
}

}  // namespace vel
