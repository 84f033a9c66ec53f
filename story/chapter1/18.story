@1 izakaya night | kano surprised | close
[wait 0.5] [music 3 fade]
@2 | kano smile chin
ore: 最後にひとつだけ、聞かせてほしい。\n……焼き鳥は、何を頼むつもりだ？
kano: つくね。\nたれで。
@3 gloom | ore closed
ore: つくねか……。\nうまいよな、つくね。\n……質問は、以上です。
-> 6
