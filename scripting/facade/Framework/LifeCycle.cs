using System;
using System.Collections.Generic;

namespace kyFramework
{
    public partial class ky_QuonBehaviour
    {
        // A copy of the values set in the scene; assigning a list stores a copy of it.
        /// <summary>Values set in the scene for the scripts (the module never reads them). Reading gives a copy; assigning stores a copy, null as an empty list.</summary>
        public List<string> mValue
        {
            get { return new List<string>(ValueList()); }
            set { SetValueList(value == null ? new string[0] : value.ToArray()); }
        }
    }

    public partial class destroyListener
    {
        // Every callback added, as one delegate; += and -= work as on any delegate field.
        /// <summary>Every callback run at destruction, as one delegate, in the order added; += and -= work as on any delegate field.</summary>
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
