// The popup menu built at run time and its scripted double.
#include <gtest/gtest.h>

#include "platform/MenuPopup.h"
#include "support/ServiziFinti.h"

namespace quorvin {
namespace {

// CreateMenuPopUp comes first because SubMenu throws std::logic_error on a menu never created.
// Both Add calls go into the submenu of "Apri", so 401 is the single top-level entry and 402 and
// 403 are its children.
void Costruisci(cVBPopUpMenu& m) {
  m.CreateMenuPopUp();
  m.CreateSubMenu("Apri", 0, 0, 401);
  m.SubMenu().Add("primo", 0, StatoEvidenziato, 402);
  m.SubMenu().Add("secondo", 0, 0, 403);
}

TEST(MenuPopup, ItemsKeepTheOrderOfTheCallsAndTheChoiceComesBack) {
  ServiziFinti s;
  s.AttendiMenuPopup(403).AttendiMenuPopup(0);
  cVBPopUpMenu m;
  Costruisci(m);
  EXPECT_EQ(m.ShowMenu(s), 403u);
  EXPECT_EQ(m.ShowMenu(s), 0u);  // dismissed
  // The menu empties here, yet the checks below still find its entries: the double's record does
  // not depend on the live menu.
  m.MenuUnload();
  EXPECT_EQ(s.Verifica(), "");

  ASSERT_EQ(s.MenuMostrati().size(), 2u);
  const MenuPopupDati& mostrato = s.MenuMostrati()[0];
  ASSERT_EQ(mostrato.Voci.size(), 1u);
  EXPECT_EQ(mostrato.Voci[0].Caption, "Apri");
  EXPECT_EQ(mostrato.Voci[0].Id, 401u);
  ASSERT_EQ(mostrato.Voci[0].Sottovoci.size(), 2u);
  EXPECT_EQ(mostrato.Voci[0].Sottovoci[0].Caption, "primo");
  EXPECT_EQ(mostrato.Voci[0].Sottovoci[0].Stato, StatoEvidenziato);
  EXPECT_EQ(mostrato.Voci[0].Sottovoci[1].Id, 403u);
  EXPECT_EQ(mostrato.Voci[0].Sottovoci[1].Stato, 0u);
}

TEST(MenuPopup, TheItemThatOpensTheSubmenuIsNoChoice) {
  ServiziFinti s;
  s.AttendiMenuPopup(401);
  cVBPopUpMenu m;
  Costruisci(m);
  EXPECT_THROW(m.ShowMenu(s), ErroreCopione);
  // The mismatch stays recorded after the throw. Reading it also matters for cleanup, since a
  // double destroyed with an unchecked failure aborts the process.
  EXPECT_NE(s.Verifica(), "");
}

TEST(MenuPopup, AnUnscriptedPopupFailsAndAnUnloadedMenuShowsNothing) {
  ServiziFinti s;
  cVBPopUpMenu m;
  // Without a created menu the double is not asked, so the empty script causes no failure. The
  // same call after Costruisci does reach it and throws.
  EXPECT_EQ(m.ShowMenu(s), 0u);  // never created
  EXPECT_THROW(m.SubMenu(), std::logic_error);
  Costruisci(m);
  EXPECT_THROW(m.ShowMenu(s), ErroreCopione);
  EXPECT_NE(s.Verifica(), "");
  m.MenuUnload();
  EXPECT_TRUE(m.Menu().Voci.empty());
}

}  // namespace
}  // namespace quorvin
