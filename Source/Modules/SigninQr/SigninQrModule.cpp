#include "Modules/SigninQr/SigninQrViewController.h"

#include <Quorvex/Ui/SigninQr.h>

namespace quorvex {

std::unique_ptr<kit::ViewController> SigninQrAssembly::makeModule(const SigninQrModuleInputData& inputData,
                                                                  SigninQrModuleOutput* output)
{
    kit::ZelvantaUILib::setup();
    auto view = std::make_unique<SigninQrViewController>();
    view->makeOutput(*view, inputData, output);
    return view;
}

} // namespace quorvex
