/*
 * Checks the scripted double that stands in for the user in other tests: answers are queued first,
 * and each dialog or wait then consumes the next one. A call that does not fit the script throws
 * ErroreCopione and also leaves its message for Verifica. Verifica therefore has to be read before
 * the double is destroyed, because a failure that was swallowed and never checked aborts the
 * process.
 */
#include "support/ServiziFinti.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace quorvin {
namespace {

TEST(ServiziFinti, AnswersFromTheScriptInOrderAndRecordsWhatWasShown) {
  ServiziFinti s("Quorvin");
  // The optional second argument pins the text the dialog must show. For AttendiFile the argument
  // is the answer itself, and an empty one plays a cancelled dialog.
  s.AttendiMsgBox(Risposta::Si, "Continuo?")
      .AttendiInputBox("997", "Posizione")
      .AttendiFile("/tmp/a.dat")
      .AttendiFile("");
  EXPECT_EQ(s.MsgBox("Continuo?", Pulsanti::SiNo), Risposta::Si);
  EXPECT_EQ(s.InputBox("Posizione", "", "1"), "997");
  EXPECT_EQ(s.ScegliFile({"Flash", "Flash (*.dat)|*.dat|", "/tmp", ""}), "/tmp/a.dat");
  EXPECT_EQ(s.ScegliFile({"Flash", "", "", ""}), "");  // cancelled
  ASSERT_EQ(s.Mostrati().size(), 4u);
  EXPECT_EQ(s.Mostrati()[0].Titolo, "");
  EXPECT_EQ(s.Mostrati()[0].TitoloMostrato, "Quorvin");  // no title: the application's
  EXPECT_EQ(s.Mostrati()[1].Predefinito, "1");
  EXPECT_EQ(s.Mostrati()[2].File.Filtro, "Flash (*.dat)|*.dat|");
  EXPECT_EQ(s.Verifica(), "");
  s.Clessidra(true);
  // The hourglass is a flag, not a nesting counter: switching it on twice counts as one time, and
  // a single false turns it off.
  s.Clessidra(true);
  EXPECT_TRUE(s.ClessidraAttiva());
  s.Clessidra(false);
  EXPECT_FALSE(s.ClessidraAttiva());
  EXPECT_EQ(s.VolteClessidra(), 1);
  s.SvuotaAppunti();
  s.ScriviAppunti("a\tb");
  EXPECT_EQ(s.Appunti(), "a\tb");
  s.TerminaProgramma();
  EXPECT_TRUE(s.TerminazioneRichiesta());
}

TEST(ServiziFinti, AWaitPlaysItsStepsAndFailsWhenTheyRunOut) {
  ServiziFinti s;
  int scelta = 0;
  std::string campo;
  // The loop below takes three rounds: the first step changes nothing, the second fills campo, and
  // the third sets scelta to 1 and ends the wait.
  s.AttendiPasso().AttendiPasso([&] { campo = "12"; }).AttendiPasso([&] { scelta = 1; });
  while (scelta == 0) s.AttendiEvento();
  EXPECT_EQ(campo, "12");
  EXPECT_EQ(s.Verifica(), "");
  // A wait nobody answers ends with the double's failure instead of hanging.
  EXPECT_THROW(
      {
        while (scelta != 2) s.AttendiEvento();
      },
      ErroreCopione);
  // scelta is still 1 and the steps are used up, so the first further wait throws.
  EXPECT_NE(s.Verifica().find("unscripted wait step"), std::string::npos);
}

TEST(ServiziFinti, EveryKindOfMismatchIsAFailureThatStandardCatchesDoNotHide) {
  // One mismatch: copione fills the script, azione makes the call that does not fit it, and
  // messaggio is a fragment expected both in the exception and in Verifica.
  struct Caso {
    const char* nome;
    std::function<void(ServiziFinti&)> copione;
    std::function<void(ServiziFinti&)> azione;
    const char* messaggio;
  };
  const std::vector<Caso> casi{
      {"unscripted", [](ServiziFinti&) {}, [](ServiziFinti& s) { s.MsgBox("Ciao", Pulsanti::OK, ""); },
       "unscripted MsgBox \"Ciao\""},
      {"other kind", [](ServiziFinti& s) { s.AttendiInputBox("x"); },
       [](ServiziFinti& s) { s.MsgBox("Ciao", Pulsanti::OK, ""); }, "script expected a InputBox"},
      {"other text", [](ServiziFinti& s) { s.AttendiMsgBox(Risposta::OK, "Salve"); },
       [](ServiziFinti& s) { s.MsgBox("Ciao", Pulsanti::OK, ""); }, "script expected MsgBox \"Salve\""},
      {"answer not offered", [](ServiziFinti& s) { s.AttendiMsgBox(Risposta::Si); },
       [](ServiziFinti& s) { s.MsgBox("Ciao", Pulsanti::OKAnnulla, ""); }, "answer Si not offered"},
      {"other prompt", [](ServiziFinti& s) { s.AttendiInputBox("1", "Numero"); },
       [](ServiziFinti& s) { s.InputBox("Nome", "", ""); }, "script expected InputBox \"Numero\""},
  };
  for (const auto& caso : casi) {
    ServiziFinti s;
    caso.copione(s);
    bool presaComeStandard = false, presa = false;
    // The inner handler plays code that catches std::exception around a dialog. ErroreCopione has
    // to pass through it to the outer one, so it must not derive from std::exception.
    try {
      try {
        caso.azione(s);
      } catch (const std::exception&) {
        presaComeStandard = true;
      }
    } catch (const ErroreCopione& e) {
      presa = true;
      EXPECT_NE(e.Messaggio.find(caso.messaggio), std::string::npos) << caso.nome << ": " << e.Messaggio;
    }
    EXPECT_TRUE(presa) << caso.nome;
    EXPECT_FALSE(presaComeStandard) << caso.nome;
    // Reading Verifica in each round also keeps s from aborting when it is destroyed at the end of
    // the loop body.
    EXPECT_NE(s.Verifica().find(caso.messaggio), std::string::npos) << caso.nome;
  }
}

TEST(ServiziFinti, UnusedScriptEntriesAreReported) {
  ServiziFinti s;
  s.AttendiMsgBox(Risposta::OK, "Dimensione FLASH selezionata errata");
  EXPECT_EQ(s.Verifica(), "script entry never used: MsgBox \"Dimensione FLASH selezionata errata\"\n");
}

TEST(ServiziFintiDeathTest, AFailureSwallowedByTheCodeAbortsWhenNobodyChecked) {
  EXPECT_DEATH(
      {
        ServiziFinti s;
        try {
          s.InputBox("Numero canale da inserire", "", "");
        } catch (...) {
        }
      },
      "unscripted InputBox");
}

}  // namespace
}  // namespace quorvin
