PRAGMA application_id = 1516589908;
PRAGMA user_version = 1;
