#pragma once

// The whole public API. A host without windows includes <Quorvex/Core.h> instead.

#include <Quorvex/Core.h>
#include <Quorvex/Ui/AuthorizationCoordinator.h>
#include <Quorvex/Ui/ChangeEmailCoordinator.h>
#include <Quorvex/Ui/ChangePasswordCoordinator.h>
#include <Quorvex/Ui/ChangePhoneCoordinator.h>
#include <Quorvex/Ui/ConfirmAuxScope.h>
#include <Quorvex/Ui/DeeplinkHandler.h>
#include <Quorvex/Ui/MigrationInformation.h>
#include <Quorvex/Ui/NavigationController.h>
#include <Quorvex/Ui/PasswordRecoveryCoordinator.h>
#include <Quorvex/Ui/ProcessCoordinatorError.h>
#include <Quorvex/Ui/ProcessModuleInput.h>
#include <Quorvex/Ui/Profile.h>
#include <Quorvex/Ui/ProviderRequests.h>
#include <Quorvex/Ui/Referable.h>
#include <Quorvex/Ui/SigninQr.h>
#include <Quorvex/Ui/ViewController.h>
#include <Quorvex/Ui/WebBrowser.h>
