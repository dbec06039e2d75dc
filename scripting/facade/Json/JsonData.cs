namespace Engine
{
    // A JSON value of the engine's object model: what script listeners of host messages
    // receive. A member or an element read from it is that part of the same value: writing
    // through it changes the whole, and it reads what the whole holds now. A member that is
    // not there reads as null; a value assigned in is copied.
    public sealed partial class JsonData : NativeValue
    {
        private JsonData() { }

        /// <summary>The object's member as a live part of this value, or null when it has none; assigning stores
        /// a copy (null: the JSON null), making a JSON null an object first. Anything but an object throws
        /// InvalidOperationException.</summary>
        public JsonData this[string key]
        {
            get { return Member(key); }
            set { SetMember(key, value); }
        }

        /// <summary>The array's element as a live part of this value; assigning stores a copy. Not an array
        /// throws InvalidOperationException, an index outside [0, Count) ArgumentOutOfRangeException.</summary>
        public JsonData this[int index]
        {
            get { return Element(index); }
            set { SetElement(index, value); }
        }

        /// <summary>A new JSON string; null stays null.</summary>
        public static implicit operator JsonData(string value) { return value == null ? null : FromText(value); }
        /// <summary>A new JSON number.</summary>
        public static implicit operator JsonData(int value) { return FromInt(value); }
        /// <summary>A new JSON number.</summary>
        public static implicit operator JsonData(long value) { return FromLong(value); }
        /// <summary>A new JSON number.</summary>
        public static implicit operator JsonData(double value) { return FromDouble(value); }
        /// <summary>A new JSON true or false.</summary>
        public static implicit operator JsonData(bool value) { return FromBool(value); }
        // A missing member reads as null; null and the JSON null give a null text.
        /// <summary>The string's text; null for null or the JSON null; any other kind throws
        /// InvalidCastException.</summary>
        public static explicit operator string(JsonData data) { return data == null || data.IsNull ? null : data.AsText(); }
        /// <summary>The number as an int (a fraction truncated); null or another kind throws
        /// InvalidCastException.</summary>
        public static explicit operator int(JsonData data) { return Required(data).AsInt(); }
        /// <summary>The number as a long (a fraction truncated); null or another kind throws
        /// InvalidCastException.</summary>
        public static explicit operator long(JsonData data) { return Required(data).AsLong(); }
        /// <summary>The number as a float; null or another kind throws InvalidCastException.</summary>
        public static explicit operator float(JsonData data) { return (float)Required(data).AsDouble(); }
        /// <summary>The number as a double; null or another kind throws InvalidCastException.</summary>
        public static explicit operator double(JsonData data) { return Required(data).AsDouble(); }
        /// <summary>The boolean; null or another kind throws InvalidCastException.</summary>
        public static explicit operator bool(JsonData data) { return Required(data).AsBool(); }

        static JsonData Required(JsonData data)
        {
            if (data == null) throw new global::System.InvalidCastException("no JSON value");
            return data;
        }
    }
}
