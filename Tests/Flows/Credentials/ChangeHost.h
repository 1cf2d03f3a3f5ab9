/*
 * Gathers the callbacks of four coordinators into one sequence of short reports, so that tests of
 * different flows can wait for the same words. Each callback ends in note(), with the error passed
 * along where there is one. "prepared" and "unprepared" tell of the preparation, the other words
 * of the flow itself. The coordinator that calls is ignored, so a report does not tell which flow
 * it came from.
 */
#pragma once

#include "Flows/FlowTest.h"

#include <Quorvex/Ui/ChangeEmailCoordinator.h>
#include <Quorvex/Ui/ChangePasswordCoordinator.h>
#include <Quorvex/Ui/ChangePhoneCoordinator.h>
#include <Quorvex/Ui/PasswordRecoveryCoordinator.h>

namespace quorvex::test {

/// A host of the three changes and of a recovery. It closes nothing by itself.
class ChangeHost final : public HostRecord,
                         public ChangeEmailCoordinatorDelegate,
                         public ChangePasswordCoordinatorDelegate,
                         public ChangePhoneCoordinatorDelegate,
                         public PasswordRecoveryCoordinatorDelegate {
public:
    /// As it came with the report "changed".
    UserAccount account;

private:
    using Email = ChangeEmailCoordinator;
    using Password = ChangePasswordCoordinator;
    using Phone = ChangePhoneCoordinator;
    using Recovery = PasswordRecoveryCoordinator;

    // Shared by the three changes. The account is stored before the report, since a test may read
    // it as soon as "changed" arrives.
    void didChange(const UserAccount& changed)
    {
        account = changed;
        note("changed");
    }

    // The overrides are private, yet the coordinators can call them: access is checked on the
    // delegate interface, not on this class.
    void changeEmailCoordinatorDidSuccessWith(Email&, const UserAccount& changed) override { didChange(changed); }
    // A way to end without an account: `account` keeps what an earlier change left there, or its
    // default.
    void changeEmailCoordinatorDidRecoverPassword(Email&) override { note("recovered"); }
    void changeEmailCoordinatorDidCancel(Email&) override { note("cancelled"); }
    void changeEmailCoordinatorDidFailureWith(Email&, const Error& why) override { note("failed", why); }
    void changeEmailCoordinatorDidPrepareProcess(Email&) override { note("prepared"); }
    // A failed preparation has a word of its own, so that a test can tell it from "failed", the
    // failure of a running flow.
    void changeEmailCoordinatorDidFailPrepareProcessWithError(Email&, const Error& why) override
    {
        note("unprepared", why);
    }

    void changePasswordCoordinatorDidSuccessWith(Password&, const UserAccount& changed) override { didChange(changed); }
    // Not the same as "recovered": here the recovery is still to be done, and this host does not
    // start one.
    void changePasswordCoordinatorDidRequirePasswordRecovery(Password&) override { note("wants recovery"); }
    void changePasswordCoordinatorDidCancel(Password&) override { note("cancelled"); }
    void changePasswordCoordinatorDidFailureWith(Password&, const Error& why) override { note("failed", why); }
    void changePasswordCoordinatorDidPrepareProcess(Password&) override { note("prepared"); }
    void changePasswordCoordinatorDidFailPrepareProcessWith(Password&, const Error& why) override
    {
        note("unprepared", why);
    }

    void changePhoneCoordinatorDidSuccessWith(Phone&, const UserAccount& changed) override { didChange(changed); }
    void changePhoneCoordinatorDidCancel(Phone&) override { note("cancelled"); }
    void changePhoneCoordinatorDidFailureWith(Phone&, const Error& why) override { note("failed", why); }
    void changePhoneCoordinatorDidPrepareProcess(Phone&) override { note("prepared"); }
    void changePhoneCoordinatorDidFailPrepareProcessWithError(Phone&, const Error& why) override
    {
        note("unprepared", why);
    }

    // The same word as for a recovery within the email change, and again without an account.
    void passwordRecoveryCoordinatorDidSuccessProcess(Recovery&) override { note("recovered"); }
    void passwordRecoveryCoordinatorDidRequireEnrollment(Recovery&) override { note("wants enrollment"); }
    void passwordRecoveryCoordinatorDidCancel(Recovery&) override { note("cancelled"); }
    void passwordRecoveryCoordinatorDidFailureWith(Recovery&, const Error& why) override { note("failed", why); }
    void passwordRecoveryCoordinatorDidPrepareProcess(Recovery&) override { note("prepared"); }
    void passwordRecoveryCoordinatorDidFailPrepareProcessWithError(Recovery&, const Error& why) override
    {
        note("unprepared", why);
    }
};

} // namespace quorvex::test
