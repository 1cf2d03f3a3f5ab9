#pragma once

// All that a screen is made of. A view controller names its controls and wires them to its presenter:
//
//     class NameViewInput : public virtual kit::ViewInput { ... };
//
//     class NameViewController final : public TitledScrollViewController, public NameViewInput {
//         void prepareView() override
//         {
//             m_name = contentView()->add<kit::TextControl>(hint);
//             m_name->onChange([this](const QString& name) { m_output->didChangeName(name); });
//             setFocusedControl(m_name);
//             m_submit = footerView()->add<kit::Button>(submitTitle);
//             m_submit->onPress([this] { m_output->didPressSubmit(); });
//         }
//         void viewDidLoad() override { m_output->setupView(); }
//     };
//
// Handlers are called from the event loop and may destroy anything, unless their setter says otherwise.
// An accessibility identifier is a widget's `objectName`. The controls have no meta-object of their own, so find them
// by their Qt base class or with `dynamic_cast`.

#include "Platform/Kit/ActivityIndicator.h"
#include "Platform/Kit/Alert.h"
#include "Platform/Kit/AvatarView.h"
#include "Platform/Kit/BannerView.h"
#include "Platform/Kit/Button.h"
#include "Platform/Kit/CardView.h"
#include "Platform/Kit/CheckRequirementView.h"
#include "Platform/Kit/FixedLengthCodeControl.h"
#include "Platform/Kit/ImageView.h"
#include "Platform/Kit/Label.h"
#include "Platform/Kit/ListView.h"
#include "Platform/Kit/PlaceholderView.h"
#include "Platform/Kit/RichText.h"
#include "Platform/Kit/ScrollViewController.h"
#include "Platform/Kit/SwitchItemView.h"
#include "Platform/Kit/TextControl.h"
#include "Platform/Kit/Toast.h"
#include "Platform/Kit/ZelvantaUILib.h"

#include <Quorvex/Ui/NavigationController.h>
