"""The resource builder: renders the text sources under resources/ into the application package."""
