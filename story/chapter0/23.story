@1 black
…… [music 17] [phone-close]
[gauge kano]
[music off fade] [fade]
-> 26
