using System;
using System.Collections.Generic;

namespace kyFramework
{
    public partial class ky_QuonBehaviour
    {
        // A copy of the values set in the scene; assigning a list stores a copy of it.
        public List<string> mValue
        {
            get { return new List<string>(ValueList()); }
            set { SetValueList(value == null ? new string[0] : value.ToArray()); }
        }
    }

    public partial class destroyListener
    {
        // Every callback added, as one delegate; += and -= work as on any delegate field.
        public Action EventDestroy
        {
            get { return (Action)Delegate.Combine(CallbackList()); }
            set
            {
                if (value == null)
                {
                    SetCallbackList(new Action[0]);
                    return;
                }
                Delegate[] parts = value.GetInvocationList();
                var list = new Action[parts.Length];
                for (int i = 0; i < parts.Length; i++) list[i] = (Action)parts[i];
                SetCallbackList(list);
            }
        }
    }
}
