/*
 * Checks phonetic keys that let differently spelt names meet, such as THIAGO and TIAGO, which both
 * give TIAGO. Two tables of text and expected key go through GeraFonetica: stored names with its
 * second argument false, search patterns with it true. Several rows depend on the order of the
 * steps, so swapping two of them shows up here.
 */
#include <gtest/gtest.h>

#include "data/u_fonetica.h"

using namespace vel;

// Keys by hand, step by step (upper case, folding, final and inner particles,
// doubled letters, transcription).
TEST(GeraFonetica, KeysOfStoredNames) {
  struct Case {
    const char* nome;
    const char* chave;
    const char* why;
  };
  // Doubled letters are removed pair by pair, and the position moves on even after a deletion. In
  // ABBBC one B goes and the next pair compared is B and C, which leaves ABBC; AABB loses one
  // letter of each pair and gives AB.
  const Case cases[] = {
      {"MARIA DA SILVA", "MARIASILVA", "\" DA \" loses its blank and DA; S after a blank stays S"},
      {"MARIA SILVA", "MARIASILVA", ""},
      {"José", "JOZE", "upper case with accents, É folds to E, S between vowels is Z"},
      {"JOSE", "JOZE", ""},
      {"THIAGO", "TIAGO", "H is dropped"},
      {"TIAGO", "TIAGO", ""},
      {"PHILIPE", "FILIPE", "PH is F"},
      {"FILIPE", "FILIPE", ""},
      {"ROSA", "ROZA", ""},
      {"ROZA", "ROZA", "Z before a vowel stays Z"},
      {"SARA", "SARA", "S with no previous character"},
      {"CECILIA", "SESILIA", "C before E and I"},
      {"CAROLINA", "KAROLINA", "C before A"},
      {"CHICO", "XIKO", "CH is X, C before O is K"},
      {"GERALDO", "JERALDO", "G before E; DO is no particle without its blank"},
      {"GILSON", "GILSON", "G before I stays; S after a consonant stays"},
      {"QUEIROZ", "KUEIROS", "QU gives K and the U stays; a final Z is S"},
      {"ANA E PAULO", "ANAPAULO", "the particle E"},
      {"LUIZ", "LUIS", ""},
      {"LUIZ CARLOS", "LUISKARLOS", "Z before a blank is S"},
      {"SYLVIA", "SILVIA", "Y is I"},
      {"ÿvone", "IVONE", "ÿ upper-cases to Ÿ (376), which folds to I"},
      {"GONÇALVES", "GONKALVES", "Ç folds to C, then C before A"},
      {"WILSON", "VILSON", "W is V"},
      {"ROSSANA", "ROZANA", "SS collapses first, then S between vowels is Z"},
      {"BJØRN", "BJRN", "Ø becomes a blank, dropped by the transcription"},
      {"MARIAº", "MARIA", "º becomes a blank"},
      {"MARIA DA D", "MARIA", "final \" D\" first, then \" DA\" on what is left"},
      {"PEDRO DOS", "PEDRO", "final DOS"},
      {"JOAO DE DEUS DOS SANTOS", "JOAODEUSSANTOS", "inner DE and DOS"},
      {"AAA", "AA", "a run of three becomes two"},
      {"AABB", "AB", ""},
      {"ABBBC", "ABBC", "after a deletion the next pair starts one further on"},
      {"ANA 2", "ANA", "digits are dropped"},
      {"", "", "empty text"},
  };
  for (const Case& c : cases) EXPECT_EQ(GeraFonetica(c.nome, false), c.chave) << c.nome << ": " << c.why;
}

TEST(GeraFonetica, SearchPatterns) {
  struct Case {
    const char* padrao;
    const char* chave;
  };
  // A pattern without a closing wildcard may be the start of a longer name, so a last letter that
  // could still change is cut. LUIZ as a stored name gives LUIS, but LUIZA would keep its Z; LUI
  // is the start of both keys.
  const Case cases[] = {
      {"LUIZ", "LUI"},     // a final Z may still become anything
      {"LUI%", "LUI%"},    // the wildcard stays
      {"LUIZ%", "LUIS%"},  // Z before a final % is S
      {"GONCALVES", "GONKALVE"}, {"MAR%SILVA", "MAR%SILVA"}, {"CARLOS", "KARLO"}, {"ANA", "ANA"},  // vowels are complete
  };
  for (const Case& c : cases) EXPECT_EQ(GeraFonetica(c.padrao, true), c.chave) << c.padrao;
}
