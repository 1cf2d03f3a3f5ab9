/*
 * Builds the profile screen for a host, and supplies the answer for a host that leaves the Apple
 * ID request unimplemented.
 */
#include "Profile/ProfileViewController.h"

#include <Quorvex/Ui/Profile.h>

namespace quorvex {
namespace {

enum class ProfileModuleError { notImplemented };

QString describeError(ProfileModuleError)
{
    return QStringLiteral("The host does not implement this request");
}

} // namespace

void ProfileModuleOutput::profileModuleDidRequestAppleIdAuthorizationCode(
    ProfileModuleInput&, std::function<void(Result<QString>)> completion)
{
    // Completing with an error ends the request; without a call the asker would wait for an answer
    // that never comes.
    completion(Error(ProfileModuleError::notImplemented));
}

std::unique_ptr<kit::ViewController> ProfileAssembly::makeModule(const ProfileModuleInputData& inputData,
                                                                 ProfileModuleOutput* output)
{
    kit::ZelvantaUILib::setup();
    auto view = std::make_unique<ProfileViewController>();
    // The view is passed twice, once as the presenter's view and once as the screen to present
    // from.
    view->makeOutput(*view, *view, inputData, output);
    return view;
}

} // namespace quorvex
