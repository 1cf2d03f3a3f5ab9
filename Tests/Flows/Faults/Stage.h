#pragma once

#include "Flows/Consent/ConsentHosts.h"
#include "Flows/Faults/SecretWatch.h"
#include "Flows/Profile/ProfileTest.h"
#include "Flows/Providers/ProviderFixture.h"

namespace quorvex::test {

/// All that one walk through one journey needs, new each time: a service, a person, and a host for each kind of flow.
/// The log is on. At an outcome the host closes the flow but keeps its coordinator, which could thus report again.
class Stage : public ProviderFixture {
public:
    Stage();
    ~Stage() override;

    using ProviderFixture::config;
    using ProviderFixture::sandbox;
    using ProviderFixture::user;

    /// What the hosts have heard that ends a flow.
    [[nodiscard]] QStringList outcomes() const;
    /// As a host that loses interest: the coordinators go, and then their screens.
    void destroyFlow();
    /// Returns after a whole round trip, by when an answer that was on its way has had its effect.
    void letAnswersArrive();

    SecretWatch secrets{sandbox};

protected:
    PlainProfileHost profileHost;
    PartnerConsentHost partnerHost;
    SigninQrHost qrHost;
    /// Called when the host is asked for a provider's code, even if the walk has been broken off by then.
    std::function<void()> answerForProvider;
    QWidget hostWindow;

private:
    void TestBody() override {}
    void didHear(const QString& report);
};

} // namespace quorvex::test
