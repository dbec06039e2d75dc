using System.Collections.Generic;
using Box2D;

namespace ScriptTests
{
    public class ContactCounter : IContactListener
    {
        public int begins, ends, preSolves, postSolves;
        public int lastPointCount = -1;
        public float lastNormalImpulse;
        public ulong userDataA, userDataB;
        public bool fail;

        public void BeginContact(Contact contact)
        {
            if (fail) throw new ScriptError("listener failed");
            begins++;
            userDataA = contact.FixtureAUserData;
            userDataB = contact.FixtureBUserData;
        }
        public void EndContact(Contact contact) { ends++; }
        public void PreSolve(Contact contact, Manifold oldManifold)
        {
            preSolves++;
            lastPointCount = contact.GetManifold().pointCount;
        }
        public void PostSolve(Contact contact, ContactImpulse impulse)
        {
            postSolves++;
            if (impulse.count > 0) lastNormalImpulse = impulse.normalImpulse0;
        }

        public string Counts()
        {
            return begins + "/" + ends + "/" + (preSolves > 0) + "/" + (postSolves > 0) + "/" + lastPointCount + "/" +
                   (lastNormalImpulse > 0) + "/" + userDataA + "," + userDataB;
        }
    }
}
