/*
 * Runs the real application object against a copy of its settings, replacing only the dialogs that
 * would wait for a user. A test queues answers in the scripted services, triggers a form control,
 * and lets the event loop run before looking at the result. The QApplication is shared between
 * tests, while the folder, services and application are new for each one.
 */
#pragma once
// The whole program under the offscreen platform, with file dialogs and message boxes that
// answer from a script, on a fresh program folder.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AppTest.h"
#include "qt/Applicazione.h"
#include "support/CartellaProva.h"

namespace quorvin {

class ServiziScritti : public ServiziQt {
 public:
  ServiziScritti() : ServiziQt("Quorvin") {}
  std::deque<std::string> File;
  std::deque<std::string> Input;  // answers of the input boxes
  std::deque<Risposta> Risposte;  // answers of the message boxes; OK once they run out
  std::vector<std::string> Messaggi;

  std::string ScegliFile(const RichiestaFile&) override {
    // ADD_FAILURE marks the test as failed but does not stop it, so the program still needs a
    // value to go on with.
    if (File.empty()) {
      ADD_FAILURE() << "file dialog not scripted";
      return "";
    }
    std::string f = File.front();
    File.pop_front();
    return f;
  }
  std::string InputBox(const std::string&, const std::string&, const std::string&) override {
    if (Input.empty()) {
      ADD_FAILURE() << "input box not scripted";
      return "";
    }
    std::string r = Input.front();
    Input.pop_front();
    return r;
  }
  Risposta MsgBox(const std::string& testo, Pulsanti, const std::string&) override {
    Messaggi.push_back(testo);
    if (Risposte.empty()) return Risposta::OK;
    const Risposta r = Risposte.front();
    Risposte.pop_front();
    return r;
  }
};

class BancoApplicazione : public ::testing::Test {
 protected:
  void SetUp() override {
    // Qt needs its QApplication before any widget is made, so this precedes the construction of
    // the application.
    AppTest();
    for (const char* f : {"SR.INI", "Bouquets.txt"})
      std::filesystem::copy_file(std::string(QUORVIN_IMPOSTAZIONI) + "/" + f, cartella.File(f));
    auto s = std::make_unique<ServiziScritti>();
    // The pointer is taken before the move gives ownership to the application, and is valid only
    // until app is reset.
    servizi = s.get();
    app = std::make_unique<Applicazione>(cartella.Percorso(), std::move(s));
    ASSERT_TRUE(app->Avvia());
    Elabora();
  }
  void TearDown() override {
    // Events still queued after the application is gone run here instead of in the next test.
    app.reset();
    Elabora();
  }

  void Apri(const std::string& file) {
    // The answer is queued before the click, since the dialog may be asked for before Click
    // returns.
    servizi->File.push_back(file);
    app->form().ApriFlashInput.Click();
    Elabora();
  }
  std::string Demo() const { return std::string(QUORVIN_DEMO) + "/demo-layout2.dat"; }

  // Declared before app, so the folder is destroyed after it.
  CartellaProva cartella;
  ServiziScritti* servizi = nullptr;
  std::unique_ptr<Applicazione> app;
};

}  // namespace quorvin
