# Ending 4: outside, she says what she never will to his face.
!ending 4

@1 bar_front night
[loading]
[wait 0.5] [music off]
[tap]
@2 bar_front night | gal away party sneakers | wide
[effect SE_WALK_W]
[fade]
@3 bar_front night | big_sneakers
[tap]
gal: 見て、これ。履いてきちゃった。\nぶっかぶか。ドレスに合わなすぎ。\nひも、ちゃんと両方通したんだよ。
@4 bar_front night | gal wry party sneakers | close
gal: ……わらじ屋で顔見たとき、\n一秒でわかったよ。\nそっちは四日かかったけどね。おっそ。
@5 still9
gal: 足、二回ずつ測ったの、気づいてた？\nウチ、一回でミリまで取れるのに。\n終わるの、もったいなくてさ。
@6 bar_front night | gal tender party sneakers | face
[tap]
@7 bar night party | kano laugh left party | ore laugh right party | bar_counter | peek
[tap]
gal: いい靴だったなあ。\n縫い目ガタガタで、百点満点。\nあんなの、勝てるわけないじゃん。
@8 bar_front night | five_yen hers
gal: 五円、持ってきたんだ。\nこれ払えば、ずっとそばにいられる。\nいい友だちの顔して、ずーっと。
@9 bar_front night | gal moved clasp party sneakers | close
gal: ……だから、払わない。\n靴をもらった人は、\nちゃんと、どっか行かなきゃね。
@10 street night | gal away party sneakers | wide
[tap]
@11 street night | gal cry walk party sneakers | close
[tap]
@12 street night | gal cry cover party sneakers | face
gal: いった……。かかと、すれてるし。\nそりゃそうだ。\nウチの靴じゃ、ないんだもん。
gal: 平気。ただの靴ずれ。\n皮がむけて、かたくなって、\n前より遠くまで歩けるようになるやつ。
@13 sky night
[tap]
@14 street night | gal moved party sneakers | close | petals ginkgo
gal: あの夜、立たせてくれて、ありがとう。\n大好きでした。\n……おめでと、[俺]。
