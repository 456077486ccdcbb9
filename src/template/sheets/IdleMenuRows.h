/*
 * Declares the rows that describe the upgrade buttons and the menu tabs of the idle game. Each
 * class registers its layout in a static Describe, and the defaults below hold where a row sets no
 * value.
 */
#pragma once

#include "template/sheets/MetaDataStorageIdle.h"

namespace Halvix::Template {

/// An upgrade button of the HUD.
class MetaDataStorageIdleButton : public MetaDataStorageNodeIdle {
public:
    static void Describe(Engine::Type<MetaDataStorageIdleButton>& type);

    std::string GetDisplayName(int, const NodeList&) const override;
    bool NicifyDisplayName() const override { return true; }

    IdleUpgrade type = IdleUpgrade::InputRate;
};

// It adds no data. A class of its own is what lets these buttons have their own sheet, as with the
// two side menus.
class MetaDataStorageIdleBottomButton : public MetaDataStorageIdleButton {
public:
    static void Describe(Engine::Type<MetaDataStorageIdleBottomButton>& type);
};

class MetaDataStorageIdleSideButton1 : public MetaDataStorageIdleButton {
public:
    static void Describe(Engine::Type<MetaDataStorageIdleSideButton1>& type);
};

class MetaDataStorageIdleSideButton2 : public MetaDataStorageIdleButton {
public:
    static void Describe(Engine::Type<MetaDataStorageIdleSideButton2>& type);
};

/// A tab of the upgrade menu.
class MetaDataStorageIdleTab : public MetaDataStorageNodeIdle {
public:
    enum class TabType { Upgrade, Ornament, Custom };

    // One entry of a tab, read from a separate sheet, which is why it has its own Describe.
    struct Item {
        static void Describe(Engine::Type<Item>& type);

        IdleUpgrade upgrade = IdleUpgrade::InputRate;
        std::string id;
    };

    static void Describe(Engine::Type<MetaDataStorageIdleTab>& type);

    std::string NameKey() const;
    // This is the raw ID; NameKey gives the key of the localised name.
    std::string GetDisplayName(int, const NodeList&) const override { return id; }

    std::string id;
    TabType type = TabType::Upgrade;
    std::vector<Item> itemList;
};

}  // namespace Halvix::Template
